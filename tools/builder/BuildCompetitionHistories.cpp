/*
 * Walks the competition table once and gives each competition some registered teams and then up to
 * four past seasons. Teams and stadiums are picked from the tables already filled, and repeats are
 * possible since each pick is independent. The first failure in either part ends the step with
 * false.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/Database.h"
#include "world/CompetitionHistory.h"
#include "world/CompetitionHistoryTable.h"
#include "world/CompetitionRegisteredTeam.h"
#include "world/CompetitionTable.h"
#include "world/StadiumTable.h"
#include "world/TeamTable.h"

namespace {

template <class Table> typename Table::RecordType* AnyOf(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

bool RegisterTeams(BuildContext& context, Competition& competition)
{
    const TeamTable& teams = *context.GetDatabase().GetTeamTable();
    // The whole condition before the question mark decides the count: with no teams, or on the
    // losing half of the draw, it is 0 and the loop does not run. Otherwise it is 1 to 6.
    for (int32_t i = 0, count = teams.GetCount() > 0 && context.Chance(50) ? context.Between(1, 6) : 0; i < count;
         ++i) {
        auto* entry = new CompetitionRegisteredTeam;
        entry->SetTeam(AnyOf(context, teams));
        entry->SetYear(static_cast<uint16_t>(context.Between(2006, 2008)));
        if (!competition.AddRegisteredTeam(entry))
            return false;
    }
    return true;
}

// Past seasons, oldest first; some places are left open, as in the
// game's own files.
bool AddSeasons(BuildContext& context, Competition& competition)
{
    Database& database = context.GetDatabase();
    const TeamTable& teams = *database.GetTeamTable();
    for (int32_t season = 0, seasons = context.Between(0, 4); season < seasons; ++season) {
        auto* line = new CompetitionHistory;
        // Not yet in the table or attached to the competition, so a line that fails is deleted
        // here.
        if (!line->CreateNew()) {
            delete line;
            return false;
        }
        line->SetCompetition(&competition);
        // Counts up so that the last season is 2006 whatever the number: three seasons give 2004,
        // 2005 and 2006.
        line->SetYear(static_cast<uint16_t>(2007 - seasons + season));
        for (int place = 0; place < CompetitionHistory::kTeamCount; ++place) {
            // The first three places are filled nine times in ten, the rest about three in ten, so
            // gaps can occur anywhere in a line.
            if (context.Chance(place < 3 ? 90 : 30))
                line->SetTeam(place, AnyOf(context, teams));
        }
        if (context.Chance(40))
            line->SetStadium(AnyOf(context, *database.GetStadiumTable()));
        database.GetCompetitionHistoryTable()->AddRecord(line);
        // The line is put in the table and also attached to its competition, so that it can be
        // found from both.
        competition.AttachHistory(line);
    }
    return true;
}

} // namespace

// The teams registered for the competitions and the competitions' past
// seasons, which need the teams of the clubs and nations.
bool BuildCompetitionHistories(BuildContext& context)
{
    const CompetitionTable& competitions = *context.GetDatabase().GetCompetitionTable();
    for (uint32_t i = 0; i < competitions.GetCount(); ++i) {
        Competition* competition = competitions.GetAt(static_cast<int32_t>(i));
        if (!RegisterTeams(context, *competition) || !AddSeasons(context, *competition))
            return false;
    }
    return true;
}
