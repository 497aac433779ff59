/*
 * Checks that the nation details panel shows a negative league standard and that a picked stadium
 * lands on the nation's main team. SetUp places the panel and finds a nation that has such a team;
 * the test then shows it, reports picks through the picker's change event and reads the stadium
 * back. The same pick is repeated on a nation without teams.
 */
#include "panels/PanelTestSupport.h"

#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/RecordPicker.h"
#include "gui/GuiTestHelpers.h"
#include "panels/nations/NationDetailsPanel.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"
#include "world/Team.h"

#include <wx/textctrl.h>

namespace {

class NationDetailsPanelTest : public RecordPanelFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, since the lines below build on its parent panel and the database.
        RecordPanelFixture::SetUp();
        m_details = Place(new NationDetailsPanel(m_panel));
        // Nations without a main team are passed over because the test calls through GetMainTeam()
        // unchecked.
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetNationTable()))
            if (auto* nation = dynamic_cast<Nation*>(record);
                nation != nullptr && nation->GetMainTeam() != nullptr) {
                m_nation = nation;
                break;
            }
        ASSERT_NE(m_nation, nullptr) << "a nation with a team";
    }

    template <class T> T* Find(const char* name) const
    {
        return dynamic_cast<T*>(m_details->FindWindow(wxXmlResource::GetXRCID(name)));
    }

    // A null stadium plays the cleared picker.
    bool PickStadium(Stadium* stadium)
    {
        DBRecordClientData data;
        data.SetRecord(stadium);
        return SendControlEvent(Find<RecordPicker>("Stadium"), RecordPickerChanged, 0, &data);
    }

    NationDetailsPanel* m_details = nullptr;
    Nation* m_nation = nullptr;
};

} // namespace

// The national stadium is the main team's: picking one stores it there,
// clearing the picker stores none. A nation without teams keeps no stadium,
// yet the pick marks the database all the same. A negative league
// standard shows negative.
TEST_F(NationDetailsPanelTest, TheStadiumIsTheMainTeamsAndTheStandardIsSigned)
{
    Database* db = Database::Get();
    const std::vector<DatabaseRecord*> stadiums = RecordsOf(db->GetStadiumTable());
    ASSERT_GE(stadiums.size(), 2u);
    // Takes a stadium other than the present one, so that storing it is a real change; this is why
    // at least two are required.
    auto* stadium = dynamic_cast<Stadium*>(stadiums[0] != m_nation->GetStadium() ? stadiums[0] : stadiums[1]);
    m_nation->SetLeagueStandard(-5);
    m_details->SetRecord(m_nation);
    EXPECT_EQ(Find<EditorSpinCtrl>("LeagueStandard")->GetValue(), -5);

    EXPECT_TRUE(PickStadium(stadium));
    EXPECT_EQ(m_nation->GetMainTeam()->GetStadium(), stadium);
    EXPECT_TRUE(PickStadium(nullptr));
    EXPECT_EQ(m_nation->GetMainTeam()->GetStadium(), nullptr);

    Nation teamless;
    m_details->SetRecord(&teamless);
    EXPECT_TRUE(Find<wxTextCtrl>("Name")->GetValue().empty()) << "no entry in the current language";
    db->SetModified(false);
    EXPECT_TRUE(PickStadium(stadium));
    // With no main team to hold it, the picked stadium is not kept.
    EXPECT_EQ(teamless.GetStadium(), nullptr);
    EXPECT_TRUE(db->IsModified());
    // The teamless nation is a local, so the panel is pointed back at a lasting one before it goes
    // out of scope.
    m_details->SetRecord(m_nation);
}
