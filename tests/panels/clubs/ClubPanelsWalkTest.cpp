#include "panels/clubs/ClubPanelFixture.h"

#include "core/DBRecordArray.h"
#include "core/FourCC.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/frame/MainFrame.h"
#include "gui/GuiTestHelpers.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Team.h"

#include <wx/notebook.h>

#include <memory>

namespace {

// The club sections these panels serve, with the names of their pictures.
const struct
{
    uint32_t section;
    const char* picture;
} kSections[] = {
    { vex::Section::kClubDetails, "ClubDetailsPanel" },
    { vex::Section::kClubStadium, "ClubStadiumPanel" },
    { vex::Section::kClubFinances, "ClubFinancePanel" },
    { vex::Section::kClubCompetitions, "ClubCompetitionPanel" },
    { vex::Section::kClubTacticalAttributes, "ClubTacticalAttributesPanel" },
    { vex::Section::kClubStaffAndPlayers, "ClubStaffPanel" },
    { vex::Section::kClubRelationships, "ClubRelationshipPanel" },
    { vex::Section::kClubAffiliatedClubs, "ClubAffiliationsPanel" },
    { vex::Section::kClubRecords, "ClubRecordsPanel" },
    { vex::Section::kClubHistory, "ClubHistoryPanel" },
};

class ClubPanelsWalkTest : public ClubPanelFixture
{
protected:
    // The club with the most lists that hold entries (then the most
    // entries), to be pictured.
    static Club* FullestClub()
    {
        return HighestScoring(Clubs(), [](Club& club) {
            DBRecordArray people;
            club.GetPlayers(people);
            club.GetCoaches(people);
            DBRecordArray seasons;
            club.GetHistory(seasons);
            size_t entries = 0;
            for (size_t count : { club.GetDebtCount(), club.GetBuyBackInfoCount(), club.GetNextSaleInfoCount(),
                     club.GetAppearanceMoneyInfoCount(), club.GetAlternativeStadiumCount(),
                     club.GetRegionalDivisionCount(), static_cast<size_t>(people.GetCount()), club.GetClubLinkCount(),
                     static_cast<size_t>(seasons.GetCount()),
                     static_cast<size_t>(club.GetMainTeam()->GetClubRecordCount()) })
                entries += count + (count > 0 ? 1000 : 0);
            return entries;
        });
    }
};

} // namespace

// The main window shows every club of the built database in each of these
// sections, and the focus goes through every control of each panel; no
// club changes and the database stays unmodified.
TEST_F(ClubPanelsWalkTest, ShowingEveryClubInEverySectionChangesNothing)
{
    MainFrame* frame = OpenMainWindow();
    Database* db = Database::Get();
    const std::vector<DatabaseRecord*> clubs = RecordsOf(db->GetClubTable());
    ASSERT_GE(clubs.size(), 2u);
    for (const auto& shown : kSections) {
        SCOPED_TRACE(shown.picture);
        for (DatabaseRecord* club : clubs) {
            frame->ShowRecord(club, shown.section);
            FlushEvents();
        }
        DatabaseRecordPanel* panel = TabAndPicture(*frame, FullestClub(), shown.section, shown.picture);
        ASSERT_NE(panel, nullptr);
        // Every further page of the panel's notebooks, pictured too.
        for (wxWindow* child : panel->GetChildren())
            if (auto* pages = dynamic_cast<wxNotebook*>(child))
                for (size_t page = 1; page < pages->GetPageCount(); ++page) {
                    pages->SetSelection(page);
                    TakeScreenshotIfAsked(wxString::Format("%s%zu", shown.picture, page));
                }
        frame->ShowRecord(clubs.back(), shown.section);
        FlushEvents();
        EXPECT_FALSE(db->IsModified());
    }
    frame->Destroy();
}

// The fields a club keeps in its main team, in every section that shows
// them: a club without teams keeps none, so a value the user enters is no
// edit, and the control shows again what the club holds.
TEST_F(ClubPanelsWalkTest, AClubWithoutTeamsShowsOnlyWhatItHolds)
{
    const struct
    {
        uint32_t section;
        const char* control;
    } fields[] = {
        { vex::Section::kClubDetails, "Reputation" },
        { vex::Section::kClubCompetitions, "Division" },
        { vex::Section::kClubCompetitions, "LastDivision" },
        { vex::Section::kClubCompetitions, "LastPosition" },
        { vex::Section::kClubCompetitions, "NextDivision" },
        { vex::Section::kClubCompetitions, "OtherDivision" },
        { vex::Section::kClubCompetitions, "ContinentalCup" },
        { vex::Section::kClubCompetitions, "ContinentalSeeding" },
        { vex::Section::kClubStadium, "Stadium" },
        { vex::Section::kClubStadium, "NewStadium" },
        { vex::Section::kClubStadium, "AlternativeStadium" },
        { vex::Section::kClubStadium, "LeaveDate" },
        { vex::Section::kClubStadium, "StartDate" },
        { vex::Section::kClubFinances, "TransferBudget" },
        { vex::Section::kClubFinances, "WageBudget" },
    };
    auto teamless = std::make_unique<Club>();
    Database* db = Database::Get();
    for (const auto& field : fields) {
        SCOPED_TRACE(field.control);
        DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kClub, field.section);
        ASSERT_NE(panel, nullptr);
        panel->SetRecord(teamless.get());
        wxWindow* control = Find(panel, field.control);
        ASSERT_TRUE(IsEditingControl(control));
        const wxString stored = ShownValue(control);
        db->SetModified(false);
        ASSERT_TRUE(ChangeAsUser(control));
        EXPECT_EQ(ShownValue(control), stored);
        EXPECT_FALSE(db->IsModified());
        panel->Destroy();
    }
}
