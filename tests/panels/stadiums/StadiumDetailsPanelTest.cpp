/*
 * Checks how the stadium details panel loads a stadium into its controls and which choices it
 * writes back. SetUp places one panel and picks two named stadiums from the database; a test then
 * sets fields on a stadium, hands it to SetRecord and reads the controls. The setters come first,
 * because the boxes are expected to show what the record held at that call. For edits a test sends
 * a combo box event and reads the stadium and the database's modified flag.
 */
#include "panels/PanelTestSupport.h"

#include "database/Database.h"
#include "gui/GuiTestHelpers.h"
#include "panels/stadiums/StadiumDetailsPanel.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

class StadiumDetailsPanelTest : public RecordPanelFixture
{
protected:
    void SetUp() override
    {
        RecordPanelFixture::SetUp();
        m_details = Place(new StadiumDetailsPanel(m_panel));
        // The first named stadium goes to m_stadium and each later one overwrites m_other, which
        // ends as the last one found. With a single match m_other stays null, and the assertion
        // stops the test before its body runs.
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetStadiumTable()))
            if (auto* stadium = dynamic_cast<Stadium*>(record);
                stadium != nullptr && stadium->GetCurrentLanguageEntry())
                (m_stadium == nullptr ? m_stadium : m_other) = stadium;
        ASSERT_NE(m_other, nullptr) << "two stadiums with a name in the current language";
    }

    wxComboBox* Box(const char* name) const
    {
        return dynamic_cast<wxComboBox*>(m_details->FindWindow(wxXmlResource::GetXRCID(name)));
    }

    StadiumDetailsPanel* m_details = nullptr;
    Stadium* m_stadium = nullptr;
    Stadium* m_other = nullptr;
};

} // namespace

// The two usage boxes are each filled with the five usages and each
// selects its own stadium byte; a byte without an item leaves that box
// with no selection, the other box showing its own.
TEST_F(StadiumDetailsPanelTest, EachUsageBoxShowsItsOwnByte)
{
    struct Case
    {
        uint8_t national;
        uint8_t u21;
        const char* nationalShown;
        const char* u21Shown;
    };
    // 9 and 200 have no item, so the expected text is empty, as GetStringSelection gives without a
    // selection. The two bytes differ in each row, so a box that read the other's byte would fail.
    const Case cases[] = {
        { 0, 4, "No Matches", "Minor Matches" },
        { 4, 0, "Minor Matches", "No Matches" },
        { 2, 9, "Major Matches", "" },
        { 200, 3, "", "Medium Matches" },
    };
    wxComboBox* national = Box("UsedByNationalTeam");
    wxComboBox* u21 = Box("UsedByNationalU21Team");
    ASSERT_TRUE(national != nullptr && u21 != nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString::Format("%d %d", c.national, c.u21).ToStdString());
        m_stadium->SetUsedByNationalTeam(c.national);
        m_stadium->SetUsedByNationalU21Team(c.u21);
        m_details->SetRecord(m_stadium);
        EXPECT_EQ(national->GetCount(), 5u);
        EXPECT_EQ(u21->GetCount(), 5u);
        EXPECT_EQ(national->GetStringSelection(), c.nationalShown);
        EXPECT_EQ(u21->GetStringSelection(), c.u21Shown);
    }
}

// Choosing the pitch type, state or a usage already stored writes nothing
// and leaves the database unmodified; another one is stored and marks it.
TEST_F(StadiumDetailsPanelTest, OnlyAnotherChoiceIsStored)
{
    struct Case
    {
        const char* box;
        std::function<int(const Stadium&)> stored;
    };
    const Case cases[] = {
        { "PitchType", [](const Stadium& s) { return static_cast<int>(s.GetPitchType()); } },
        { "StadiumState", [](const Stadium& s) { return static_cast<int>(s.GetState()); } },
        { "UsedByNationalTeam",
            [](const Stadium& s) { return static_cast<int>(s.GetUsedByNationalTeam()); } },
        { "UsedByNationalU21Team",
            [](const Stadium& s) { return static_cast<int>(s.GetUsedByNationalU21Team()); } },
    };
    Database* db = Database::Get();
    // These values put each box on its first item: pitch type and state count from 1, the usages
    // from 0.
    m_stadium->SetPitchType(1);
    m_stadium->SetState(1);
    m_stadium->SetUsedByNationalTeam(0);
    m_stadium->SetUsedByNationalU21Team(0);
    m_details->SetRecord(m_stadium);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        wxComboBox* box = Box(c.box);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->GetSelection(), 0);
        db->SetModified(false);
        EXPECT_TRUE(SendCommand(box, wxEVT_COMBOBOX, 0));
        EXPECT_FALSE(db->IsModified());
        // SetSelection sends no event in wxWidgets, so the command event is sent by hand after it.
        box->SetSelection(1);
        EXPECT_TRUE(SendCommand(box, wxEVT_COMBOBOX, 1));
        EXPECT_TRUE(db->IsModified());
        // Item 1 is stored as 2 for pitch type and state, whose first item is 1, and as 1 for a
        // usage. Wrapping one side in wxString compares the text instead of two pointers.
        EXPECT_EQ(c.stored(*m_stadium),
            c.box == wxString("PitchType") || c.box == wxString("StadiumState") ? 2 : 1);
    }
}

// A stadium without a name in the current language shows its unique ID;
// every other control keeps the previous stadium's value, disabled; a
// pitch type without an item selects none.
TEST_F(StadiumDetailsPanelTest, WithoutANameOnlyTheUniqueIdIsShown)
{
    m_stadium->SetPitchType(2);
    m_details->SetRecord(m_stadium);
    auto* name = dynamic_cast<wxTextCtrl*>(m_details->FindWindow(wxXmlResource::GetXRCID("Name")));
    auto* uniqueId = dynamic_cast<wxTextCtrl*>(m_details->FindWindow(wxXmlResource::GetXRCID("UniqueID")));
    ASSERT_TRUE(name != nullptr && uniqueId != nullptr);

    // Pitch type 0 has no item, and m_stadium has just left the box on a selection that must now
    // be cleared. The box stays enabled, unlike for an unnamed stadium.
    m_other->SetPitchType(0);
    m_details->SetRecord(m_other);
    EXPECT_EQ(Box("PitchType")->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(Box("PitchType")->IsThisEnabled());
    m_details->SetRecord(m_stadium);
    const wxString shownName = name->GetValue();
    EXPECT_EQ(Box("PitchType")->GetStringSelection(), "Synthetic");

    Stadium unnamed;
    m_details->SetRecord(&unnamed);
    EXPECT_EQ(uniqueId->GetValue(), wxString::Format("%d", unnamed.GetUniqueID()));
    EXPECT_EQ(name->GetValue(), shownName);
    EXPECT_EQ(Box("PitchType")->GetStringSelection(), "Synthetic");
    EXPECT_FALSE(Box("PitchType")->IsThisEnabled());
    // unnamed is destroyed when the body ends, while the panel is still there; showing m_stadium
    // again keeps the panel from holding a dead record.
    m_details->SetRecord(m_stadium);
}
