#include "panels/clubs/ClubPanelFixture.h"

#include "database/Database.h"
#include "gui/GuiTestHelpers.h"
#include "panels/clubs/ClubDetailsPanel.h"
#include "world/Club.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <memory>

namespace {

class ClubDetailsPanelTest : public ClubPanelFixture
{
};

} // namespace

// The status list holds the four choices in their order, filled once; each
// stores its own value, and a stored value the list lacks selects none
// (not the status of the club shown before) and writes nothing.
TEST_F(ClubDetailsPanelTest, ProfessionalStatusesStoreTheirValues)
{
    const std::vector<Club*> clubs = Clubs();
    ASSERT_GE(clubs.size(), 2u);
    auto* panel = Place(new ClubDetailsPanel(m_panel));
    auto* status = Find<wxComboBox>(panel, "ProfessionalStatus");
    ASSERT_NE(status, nullptr);
    clubs[0]->SetProfessionalStatus(2);
    panel->SetRecord(clubs[0]);
    EXPECT_EQ(status->GetSelection(), 2);

    const struct
    {
        const char* label;
        uint8_t value;
    } choices[] = { { "Not Set", 0 }, { "Amateur", 3 }, { "Semi Professional", 2 }, { "Professional", 1 } };
    ASSERT_EQ(status->GetCount(), 4u);
    Database* db = Database::Get();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(choices[i].label);
        EXPECT_EQ(status->GetString(i), wxString::FromUTF8(choices[i].label));
        db->SetModified(false);
        status->SetSelection(i);
        EXPECT_TRUE(SendCommand(status, wxEVT_COMBOBOX, i));
        EXPECT_EQ(clubs[0]->GetProfessionalStatus(), choices[i].value);
        EXPECT_TRUE(db->IsModified());
    }

    db->SetModified(false);
    clubs[1]->SetProfessionalStatus(9);
    panel->SetRecord(clubs[1]);
    EXPECT_EQ(status->GetSelection(), wxNOT_FOUND) << "an unknown status selects none";
    EXPECT_EQ(status->GetValue(), wxString());
    EXPECT_EQ(status->GetCount(), 4u) << "the list is filled once";
    EXPECT_EQ(clubs[1]->GetProfessionalStatus(), 9);
    EXPECT_FALSE(db->IsModified());
    panel->Destroy();
}

// A club without names in the current language (or without any) shows
// them empty, never the names of the club shown before.
TEST_F(ClubDetailsPanelTest, AClubWithoutNamesShowsThemEmpty)
{
    const std::vector<Club*> clubs = Clubs();
    ASSERT_FALSE(clubs.empty());
    auto* panel = Place(new ClubDetailsPanel(m_panel));
    panel->SetRecord(clubs[0]);
    auto* name = Find<wxTextCtrl>(panel, "Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetValue(), clubs[0]->GetName());
    EXPECT_FALSE(name->GetValue().empty());

    auto nameless = std::make_unique<Club>();
    panel->SetRecord(nameless.get());
    for (const char* field : { "Name", "ShortName", "SixLetterName", "Nickname", "Nickname2" })
        EXPECT_EQ(Find<wxTextCtrl>(panel, field)->GetValue(), wxString()) << field;
    panel->Destroy();
}
