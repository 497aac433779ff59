/*
 * Writes career lines for people who already exist, so the people and the clubs with their teams
 * have to be made first. The player part and the non-player part of a person are tested
 * separately, and someone with both can get both kinds of line. Each entry is created here and
 * handed to the person; a refused one is deleted and ends the whole step with false.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/PersonTable.h"
#include "people/PlayingHistoryEntry.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Team.h"

namespace {

// Null for an empty table, so a history line may have no club or team.
template <class Table> typename Table::RecordType* Pick(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

// A club's first team, now and then one of its other teams.
Team* AnyClubTeam(BuildContext& context)
{
    Club* club = Pick(context, *context.GetDatabase().GetClubTable());
    if (club == nullptr)
        return nullptr;
    // Index 0 is left out of this draw: a club with four teams draws from 1 to 3. With a single
    // team the range would be empty, hence the count test.
    if (club->GetTeamCount() > 1 && context.Chance(15))
        return club->GetTeam(static_cast<size_t>(context.Between(1, static_cast<int32_t>(club->GetTeamCount()) - 1)));
    return club->GetMainTeam();
}

bool AddPlayingLines(BuildContext& context, ActualPerson& person)
{
    const int lines = context.Between(1, 6);
    int year = context.Between(1990, 2000);
    // The year moves on by 0 to 2 after each line, so lines stay in time order and two can share a
    // year: 1998 with steps of 0 and 2 gives 1998, 1998, 2000.
    for (int i = 0; i < lines; ++i, year += context.Between(0, 2)) {
        auto* line = new PlayingHistoryEntry;
        line->SetTeam(AnyClubTeam(context));
        line->SetYear(static_cast<uint16_t>(year));
        line->SetOnLoan(context.Chance(10));
        // About one line in ten takes 255, the largest value eight bits hold, instead of a draw
        // from 0 to 50. Goals do the same below.
        line->SetApps(static_cast<uint8_t>(context.Chance(10) ? 255 : context.Between(0, 50)));
        line->SetGoals(static_cast<uint8_t>(context.Chance(10) ? 255 : context.Between(0, 30)));
        line->SetTransferFee(context.Chance(60) ? -1 : context.Between(0, 20000000));
        if (!person.AddPlayingHistoryEntry(line)) {
            delete line;
            return false;
        }
    }
    return true;
}

bool AddNonPlayingLines(BuildContext& context, ActualPerson& person)
{
    const int lines = context.Between(1, 4);
    int year = context.Between(1985, 2000);
    for (int i = 0; i < lines; ++i) {
        auto* line = new NonPlayingHistoryEntry;
        line->SetClub(Pick(context, *context.GetDatabase().GetClubTable()));
        line->SetDateJoined(ShortDate(static_cast<int16_t>(context.Between(0, 364)), static_cast<uint16_t>(year)));
        // Moved on between the two dates, so a person leaves in a later year than they joined, and
        // the next line starts in that same year. Joined in 1990 with a step of 3 means left in
        // 1993 and joined again in 1993.
        year += context.Between(1, 4);
        // A line followed by another one is always closed; the last stays open about half the
        // time.
        if (i + 1 < lines || context.Chance(50))
            line->SetDateLeft(ShortDate(static_cast<int16_t>(context.Between(0, 364)), static_cast<uint16_t>(year)));
        // Gives the even numbers from 2 to 24.
        line->SetJob(static_cast<uint8_t>(2 * context.Between(1, 12)));
        if (!person.AddNonPlayingHistoryEntry(line)) {
            delete line;
            return false;
        }
    }
    return true;
}

} // namespace

// Career lines of players and of staff, several per person, stored in the
// two history trios.
bool BuildPersonHistories(BuildContext& context)
{
    PersonTable& people = *context.GetDatabase().GetPersonTable();
    const int32_t count = static_cast<int32_t>(people.GetCount());
    for (int32_t i = 0; i < count; ++i) {
        // Null slots and people who are not an ActualPerson are both passed over.
        ActualPerson* person = people.GetAt(i) != nullptr ? people.GetAt(i)->AsActualPerson() : nullptr;
        if (person == nullptr)
            continue;
        if (person->GetPlayer() != nullptr && context.Chance(60) && !AddPlayingLines(context, *person))
            return false;
        if (person->GetNonPlayer() != nullptr && context.Chance(50) && !AddNonPlayingLines(context, *person))
            return false;
    }
    return true;
}
