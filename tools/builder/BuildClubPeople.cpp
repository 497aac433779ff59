/*
 * Links clubs already in the database to people: one pass over the club table fills the person and
 * club of transfer conditions, then the holders of the main team's records, then perhaps a
 * chairman and a second person. It builds on what BuildClubs left, such as an appearance count
 * with no person, so both clubs and people must exist first. Draws come from the shared context,
 * so adding or moving one changes the results of later ones.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/PersonClubTransferInfo.h"
#include "world/Team.h"
#include "world/TransferInfoList.h"

// Once people exist: the players and clubs that the clubs' transfer
// conditions name, the people of the club records, and a chairman for some
// clubs that have none, taken on through the club's own setter.

namespace {

template <class Table> typename Table::RecordType* AnyOf(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

// A person of the wanted kind, or null after a few draws without one.
ActualPerson* AnyPerson(BuildContext& context, bool nonPlayer)
{
    const PersonTable& people = *context.GetDatabase().GetPersonTable();
    // Eight draws bound the search, since a world may hold nobody of the wanted kind. A null or a
    // person of the wrong kind uses up an attempt, so callers pass on a null when luck runs out.
    for (int attempt = 0; attempt < 8; ++attempt) {
        Person* person = AnyOf(context, people);
        ActualPerson* actual = person != nullptr ? person->AsActualPerson() : nullptr;
        if (actual != nullptr && (nonPlayer ? actual->IsNonPlayer(true) : actual->IsPlayer(true)))
            return actual;
    }
    return nullptr;
}

void NameTransferConditions(BuildContext& context, Club& club)
{
    TransferInfoList* list = club.GetTransferInfoList();
    for (size_t i = 0; list != nullptr && i < list->GetCount(); ++i) {
        // The cast gives null for conditions of other types, which stay as they are.
        if (auto* item = dynamic_cast<PersonClubTransferInfo*>(list->GetAt(i))) {
            item->SetPerson(AnyPerson(context, false));
            Club* other = AnyOf(context, *context.GetDatabase().GetClubTable());
            // A club is never named in its own condition: when it draws itself, the club is set to
            // null rather than drawn again.
            item->SetClub(other != &club ? other : nullptr);
        }
    }
}

void NameRecordHolders(BuildContext& context, Team& team)
{
    if (team.GetMostApps() > 0)
        team.SetMostAppsPerson(AnyPerson(context, false));
    if (context.Chance(30)) {
        team.SetMostGoals(context.Between(50, 400));
        team.SetMostGoalsPerson(AnyPerson(context, false));
    }
    if (context.Chance(30)) {
        team.SetHighestFeeSpent(context.Between(100000, 30000000));
        team.SetHighestFeeSpentPerson(AnyPerson(context, false));
        team.SetHighestFeeSpentDate(ShortDate(static_cast<int16_t>(context.Between(0, 364)),
                                              static_cast<uint16_t>(context.Between(1990, 2007))));
    }
}

} // namespace

bool BuildClubPeople(BuildContext& context)
{
    Database& database = context.GetDatabase();
    if (database.GetPersonTable()->GetCount() == 0)
        return true;
    const ClubTable& clubs = *database.GetClubTable();
    for (uint32_t n = 0; n < clubs.GetCount(); ++n) {
        Club* club = clubs.GetAt(static_cast<int32_t>(n));
        if (club == nullptr || club->GetMainTeam() == nullptr)
            continue;
        NameTransferConditions(context, *club);
        NameRecordHolders(context, *club->GetMainTeam());
        // The chance is drawn only for clubs without a chairman, so an existing one is never
        // replaced.
        if (club->GetChairman() == nullptr && context.Chance(50))
            club->SetChairman(AnyPerson(context, true));
        if (context.Chance(20))
            club->GetMainTeam()->SetSecondPerson(AnyPerson(context, true));
    }
    return true;
}
