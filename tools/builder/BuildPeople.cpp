/*
 * Makes as many people as the options ask for, one per round of the main loop. A round yields
 * either a retired person with two names or an active one, whose type is set before Describe and
 * Employ because both depend on it. Nations, cities, clubs and languages are drawn from their
 * tables, so those should be filled first. An empty table leaves a link null or, for clubs, the
 * person without a contract at one.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/PersonLanguageLink.h"
#include "people/Player.h"
#include "people/RetiredPerson.h"
#include "world/Ban.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/LanguageTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"

namespace {

// Null for an empty table, which callers either pass on to a setter or, as Employ does for the
// club, test first.
template <class Table> typename Table::RecordType* AnyOf(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

// Some names hold letters outside ASCII, so this source has to stay in UTF-8, the encoding AnyName
// reads them in.
const char* const kFirstNames[] = {"Jan", "Ole", "Émile", "Søren", "Luís", "Marco", "Piotr", "Ahmed", "Kenji",
                                   "Iker", "Dušan", "Tomás", "Björn", "Yusuf", "Hugo", "Ángel"};
const char* const kSecondNames[] = {"Berg", "Hansen", "Müller", "Öztürk", "Núñez", "Rossi", "Kowalski", "Sato",
                                    "Černý", "Dubois", "Lindqvist", "Silva", "Ibáñez", "Jensen", "Kaya"};

// N is deduced from the array, so a name added to a list is drawn without changing a count. The 16
// first names give indexes 0 to 15.
template <size_t N> wxString AnyName(BuildContext& context, const char* const (&names)[N])
{
    return wxString::FromUTF8(names[context.Between(0, static_cast<int32_t>(N) - 1)]);
}

// The jobs each kind takes at a club, so that every kind of team list and
// contract appears.
uint8_t ClubJobFor(BuildContext& context, uint8_t type)
{
    // The draws below have fixed bounds, 0 to 9 for these ten jobs and 0 to 5 for the six in the
    // next array. A change in the length of either array needs its bound changed as well.
    static const uint8_t staff[] = {2, 4, 6, 12, 14, 16, 20, 26, 34, 54};
    static const uint8_t both[] = {3, 17, 21, 27, 1, 2};
    switch (type) {
    case ActualPerson::kNonPlayer:
        return staff[context.Between(0, 9)];
    case ActualPerson::kPlayerNonPlayer:
        return both[context.Between(0, 5)];
    case ActualPerson::kOfficial:
        return 0;
    default:
        return 1;
    }
}

// One roll from 0 to 99 is cut into bands: below 60 a player, 60 to 84 a non-player, 85 to 94
// both, and 95 to 99 an official. A roll of 84 therefore gives a non-player and 85 gives someone
// who is both.
uint8_t AnyType(BuildContext& context)
{
    const int32_t roll = context.Between(0, 99);
    if (roll < 60)
        return ActualPerson::kPlayer;
    if (roll < 85)
        return ActualPerson::kNonPlayer;
    return roll < 95 ? ActualPerson::kPlayerNonPlayer : ActualPerson::kOfficial;
}

// A contract needs a club that has a main team and a person who is not an official, and then comes
// about four times in five. The contract with a nation is drawn separately at the end, so a person
// may have both, one of them or neither.
void Employ(BuildContext& context, ActualPerson& person)
{
    Database& database = context.GetDatabase();
    Club* club = AnyOf(context, *database.GetClubTable());
    if (club != nullptr && club->GetMainTeam() != nullptr && !person.IsOfficial() && context.Chance(80)) {
        person.SetContractedTeam(club->GetMainTeam());
        // Depends on the person's type, which BuildPeople sets before it calls Employ.
        person.SetClubJob(ClubJobFor(context, person.GetPersonType()));
        person.SetClubWage(context.Between(100, 90000));
        // The day runs from 0 to 364, the 365 days of a common year.
        person.SetClubContractExpires(ShortDate(static_cast<int16_t>(context.Between(0, 364)),
                                                static_cast<uint16_t>(context.Between(2008, 2012))));
        if (context.Chance(30))
            person.SetMinimumFee(context.Between(0, 20000000));
        if (context.Chance(5))
            person.SetCoownedBy(AnyOf(context, *database.GetClubTable()));
        if (context.Chance(10))
            person.SetBoardConfidence(static_cast<uint16_t>(context.Between(1, 1000)));
    }
    if (context.Chance(8))
        person.SetContractedNation(AnyOf(context, *database.GetNationTable()));
}

// Expects the type to be set already, since it asks for the person's player part. The common name,
// the city of birth and the coaching preference are left to chance, so other code has to cope with
// people who lack them.
void Describe(BuildContext& context, ActualPerson& person)
{
    Database& database = context.GetDatabase();
    person.SetNation(AnyOf(context, *database.GetNationTable()));
    person.SetFirstName(AnyName(context, kFirstNames));
    person.SetSecondName(AnyName(context, kSecondNames));
    if (context.Chance(5))
        person.SetCommonName(AnyName(context, kSecondNames));
    person.SetDateOfBirth(ShortDate(static_cast<int16_t>(context.Between(0, 364)),
                                    static_cast<uint16_t>(context.Between(1960, 1992))));
    if (context.Chance(50))
        person.SetCityOfBirth(AnyOf(context, *database.GetCityTable()));
    person.SetAmbition(context.Between(1, 20));
    person.SetLoyalty(context.Between(1, 20));
    person.SetDetermination(context.Between(1, 20));
    // Null for a person without a player part, who then gets no ability or reputation.
    if (Player* player = person.GetPlayer()) {
        player->SetCurrentAbility(context.Between(1, 200));
        player->SetCurrentReputation(context.Between(0, 10000));
        player->SetWorldReputation(context.Between(0, 10000));
    }
    if (context.Chance(10))
        person.SetJobPreferenceCoach(context.Between(1, 20));
}

void AddLists(BuildContext& context, ActualPerson& person)
{
    Database& database = context.GetDatabase();
    const int32_t languages = context.Between(0, 2);
    // A link that cannot be added is passed over and not reported, so a person can end up with
    // fewer languages than were drawn.
    for (int32_t i = 0; i < languages; ++i) {
        if (PersonLanguageLink* link = person.AddLanguage()) {
            link->SetLanguage(AnyOf(context, *database.GetLanguageTable()));
            link->SetProficiency(context.Between(1, 10));
        }
    }
    if (context.Chance(3)) {
        if (Ban* ban = person.AddBan())
            ban->SetNumberOfMatches(static_cast<int8_t>(context.Between(1, 10)));
    }
}

} // namespace

// Living people of every type with names, nations, teams, jobs, contracts,
// languages and bans, and some retired people.
bool BuildPeople(BuildContext& context)
{
    Database& database = context.GetDatabase();
    const int32_t count = context.GetOptions().people;
    for (int32_t n = 0; n < count; ++n) {
        // Retired people count towards the total, so the number asked for is never exceeded. Of
        // 250000 people about 10000 are retired and the rest are active.
        if (context.Chance(4)) {
            RetiredPerson* retired = database.CreateRetiredPerson();
            if (retired == nullptr)
                return false;
            retired->SetFirstName(AnyName(context, kFirstNames));
            retired->SetSecondName(AnyName(context, kSecondNames));
            continue;
        }
        ActualPerson* person = database.CreatePerson();
        if (person == nullptr)
            return false;
        person->SetPersonType(AnyType(context));
        Describe(context, *person);
        Employ(context, *person);
        AddLists(context, *person);
    }
    return true;
}
