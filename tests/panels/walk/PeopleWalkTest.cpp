// Every control of the people's details, data, relationship and history
// panels against its own field.
#include "core/SectionCodes.h"
#include "editor/search/PropertiedListCtrl.h"
#include "panels/walk/PeopleWalkFixture.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/PlayingHistoryEntry.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Team.h"

namespace {

using P = ActualPerson;

class PeopleWalkTest : public PeopleWalkFixture
{
protected:
    // A history line through the panel: the person shown, the line selected.
    template <class Line>
    static WalkTarget<Line> LineTarget(DatabaseRecordPanel* panel, P* person, Line* line, const char* list)
    {
        WalkTarget<Line> target;
        target.window = panel;
        target.subject = [line] { return line; };
        target.show = [panel, person, line, list] {
            panel->SetRecord(person);
            auto* lines = dynamic_cast<PropertiedListCtrl*>(FindNamed(panel, list));
            ASSERT_NE(lines, nullptr);
            lines->SelectObject(line);
        };
        target.image = [line] { return ImageOf(*line); };
        return target;
    }
};

} // namespace

// A season of the playing history and a post of the non-playing history,
// each the second line of three (the first could hide a panel that always
// edits the first).
TEST_F(PeopleWalkTest, HistoryLines)
{
    DatabaseRecordPanel* seasons = PanelOf(vex::Section::kPersonPlayingHistory);
    ASSERT_NE(seasons, nullptr);
    P* player = FirstWith([](const P& p) { return p.GetPlayingHistoryCount() >= 3; });
    ASSERT_NE(player, nullptr);
    using L = PlayingHistoryEntry;
    WalkControls<L>(LineTarget(seasons, player, player->GetPlayingHistoryEntryAt(1), "PlayingHistoryList"),
        {
            { "Year", "year", &L::GetYear, 1987 },
            { "Club", "team", &L::GetTeam, At<Club>(Database::Get()->GetClubTable(), 7)->GetMainTeam() },
            { "OnLoan", "on loan", &L::IsOnLoan, false },
            { "Apps", "apps", &L::GetApps, 29 },
            { "Goals", "goals", &L::GetGoals, 12 },
            { "TransferFee", "transfer fee", &L::GetTransferFee, 480000 },
        });

    DatabaseRecordPanel* posts = PanelOf(vex::Section::kPersonNonPlayingHistory);
    ASSERT_NE(posts, nullptr);
    P* staff = FirstWith([](const P& p) { return p.GetNonPlayingHistoryCount() >= 3; });
    ASSERT_NE(staff, nullptr);
    using N = NonPlayingHistoryEntry;
    WalkControls<N>(LineTarget(posts, staff, staff->GetNonPlayingHistoryEntryAt(1), "NonPlayingHistoryList"),
        {
            { "Club", "club", &N::GetClub, At<Club>(Database::Get()->GetClubTable(), 9) },
            { "Job", "job", &N::GetJob, 16 },
            { "DateJoined", "date joined", &N::GetDateJoined, Day(45, 1993) },
            { "DateLeft", "date left", &N::GetDateLeft, Day(300, 2001) },
        });
}
