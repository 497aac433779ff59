/*
 * Checks the lists a person holds, such as second nations, bans, languages, contracts and history
 * lines, along with two ways of ordering people. Most cases edit a person through its own methods
 * and then read the person again, and for bans, injuries and languages the database table too, so
 * a record left behind on either side shows up. Club and team removals start at the person table
 * and are judged by what each person still holds. The builders and contract counters come from the
 * shared PersonEditTest fixture, which the alias reuses under a suite name of its own.
 */
#include "PersonEditFixture.h"

#include "core/DBRecordArray.h"
#include "core/PropertiedArray.h"
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/Contract.h"
#include "people/ContractList.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/PersonComparisons.h"
#include "people/PersonLanguageTable.h"
#include "people/PersonPreferences.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "people/PlayingHistoryEntry.h"
#include "people/Relationship.h"
#include "people/RetiredPerson.h"
#include "people/StartingInjuryTable.h"
#include "world/Ban.h"
#include "world/BanTable.h"
#include "world/Club.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Team.h"

using PersonListsTest = PersonEditTest;

// Second nations and international retirement both show up in the relationship count. Once the
// last of them is taken away, the preferences object must be gone too, which is why
// GetPreferences() is expected to be null twice.
TEST_F(PersonListsTest, SecondNationsAndInternationalRetirementKeepThePreferencesOnlyWhileNeeded)
{
    Nation* first = NewNation();
    Nation* second = NewNation();
    ActualPerson* person = NewPerson(2);
    person->AddSecondNation(first);
    // Adding a nation a second time must change nothing: three calls leave two entries, in the
    // order they were first added.
    person->AddSecondNation(first);
    person->AddSecondNation(second);
    EXPECT_EQ(person->GetRelationshipCount(), 2);
    DBRecordArray nations;
    person->GetSecondNations(nations);
    ASSERT_EQ(nations.GetCount(), 2u);
    EXPECT_EQ(nations.GetAt(0), first);
    EXPECT_EQ(nations.GetAt(1), second);
    person->RemoveSecondNation(first);
    person->RemoveSecondNation(second);
    EXPECT_EQ(person->GetPreferences(), nullptr);

    person->SetInternationallyRetired(true);
    // Setting the flag twice must still leave one relationship, or the single reset below would
    // not be enough to drop the preferences.
    person->SetInternationallyRetired(true);
    EXPECT_TRUE(person->IsInternationallyRetired());
    EXPECT_EQ(person->GetRelationshipCount(), 1);
    person->SetInternationallyRetired(false);
    EXPECT_FALSE(person->IsInternationallyRetired());
    EXPECT_EQ(person->GetPreferences(), nullptr);
}

// Each record is reachable from the person and also counted in a database table. Every delete is
// therefore checked on both sides.
TEST_F(PersonListsTest, BansInjuriesAndLanguagesLiveInTheirTables)
{
    ActualPerson* person = NewPerson(2);
    Ban* first = person->AddBan();
    Ban* second = person->AddBan();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetPerson(), person);
    EXPECT_EQ(person->GetBanCount(), 2);
    EXPECT_EQ(Db().GetBanTable()->GetCount(), 2u);
    person->DeleteBan(first);
    // The list closes up after a delete, so the second ban moves from index 1 to index 0.
    EXPECT_EQ(person->GetBanAt(0), second);
    EXPECT_EQ(Db().GetBanTable()->GetCount(), 1u);
    // Null must be accepted. One ban is still present here, so the delete-all that follows has
    // something to remove.
    person->DeleteBan(nullptr);
    person->DeleteAllBans();
    EXPECT_EQ(person->GetBanCount(), 0);
    EXPECT_EQ(Db().GetBanTable()->GetCount(), 0u);

    ASSERT_NE(person->AddStartingInjury(), nullptr);
    EXPECT_EQ(Db().GetStartingInjuryTable()->GetCount(), 1u);
    person->DeleteAllStartingInjuries();
    EXPECT_EQ(person->GetStartingInjuryCount(), 0);
    EXPECT_EQ(Db().GetStartingInjuryTable()->GetCount(), 0u);

    PersonLanguageLink* spoken = person->AddLanguage();
    ASSERT_NE(spoken, nullptr);
    ASSERT_NE(person->AddLanguage(), nullptr);
    EXPECT_EQ(spoken->GetPerson(), person);
    EXPECT_EQ(spoken->GetProficiency(), 0);
    EXPECT_EQ(Db().GetPersonLanguageTable()->GetCount(), 2u);
    person->DeleteLanguage(spoken);
    EXPECT_EQ(person->GetLanguageCount(), 1);
    EXPECT_EQ(Db().GetPersonLanguageTable()->GetCount(), 1u);
    person->DeleteAllLanguages();
    EXPECT_EQ(person->GetLanguageCount(), 0);
    EXPECT_EQ(Db().GetPersonLanguageTable()->GetCount(), 0u);
}

// Removing a club takes every contract with it, a co-owner's included.
TEST_F(PersonListsTest, RemovingAClubRemovesEveryContractWithIt)
{
    Club* club = NewClub();
    Club* owner = NewClub();
    // The person ends up with two contracts, one with the club's main team and one with the
    // co-owner, and also a relationship that targets the co-owner.
    ActualPerson* person = NewContracted(2, club->GetMainTeam());
    person->SetCoownedBy(owner);
    Relationship* likes = new Relationship;
    likes->SetType(2);
    likes->SetTarget(owner);
    person->AddRelationship(likes);
    ASSERT_EQ(ContractCount(*person), 2u);

    // Only the co-owner goes. Its contract and the relationship aimed at it disappear, taking the
    // contracts from 2 to 1, while the contract with the other club has to survive.
    Db().GetPersonTable()->RemoveClub(owner);
    EXPECT_EQ(ClubContractCount(*person, owner), 0u);
    EXPECT_EQ(ContractCount(*person), 1u);
    EXPECT_EQ(person->GetCoownedBy(), nullptr);
    EXPECT_EQ(person->GetRelationshipCount(), 0);
    EXPECT_EQ(person->GetContractedTeam(), club->GetMainTeam());
}

// Each person lets go of the team in its own role only.
TEST_F(PersonListsTest, RemovingATeamClearsEachLinkOnTheRightPerson)
{
    Club* club = NewClub();
    Club* other = NewClub();
    Team* team = club->GetMainTeam();
    // Three people are tied to the same team in three ways: by contract, by loan and by a coming
    // transfer. The last two also hold a contract with the other club, which must outlive the
    // removal.
    ActualPerson* contracted = NewContracted(2, team);
    ActualPerson* loaned = NewContracted(2, other->GetMainTeam());
    // The loan and the transfer are set by club, yet removing that club's main team has to end
    // them as well.
    loaned->SetLoanClub(club);
    ActualPerson* buying = NewContracted(2, other->GetMainTeam());
    buying->SetFutureTransferClub(club);

    Db().GetPersonTable()->RemoveTeam(team);
    EXPECT_EQ(contracted->GetContractedTeam(), nullptr);
    EXPECT_EQ(ContractCount(*contracted), 0u);
    EXPECT_EQ(loaned->GetLoan(), nullptr);
    EXPECT_EQ(loaned->GetContractedTeam(), other->GetMainTeam());
    EXPECT_EQ(ContractCount(*loaned), 1u);
    EXPECT_EQ(buying->GetFutureTransfer(), nullptr);
    EXPECT_EQ(buying->GetContractedTeam(), other->GetMainTeam());
}

// A retired person sorts before the living, then people without a nation, then by nation, and only
// within one nation by ranking.
TEST_F(PersonListsTest, ComparePeopleOrdersRetiredThenNationlessThenNationThenRanking)
{
    Nation* early = NewNation();
    Nation* late = NewNation();
    early->SetTableIndex(1);
    late->SetTableIndex(2);
    auto player = [&](Nation* nation, int world, int current, int ability) {
        ActualPerson* person = NewPerson(2);
        person->SetNation(nation);
        person->GetPlayer()->SetWorldReputation(world);
        person->GetPlayer()->SetCurrentReputation(current);
        person->GetPlayer()->SetCurrentAbility(ability);
        return person;
    };
    RetiredPerson* retired = Db().CreateRetiredPerson();
    ActualPerson* nationless = player(nullptr, 0, 0, 0);
    // World reputation decides before ability: 2000 with ability 150 comes ahead of 1000 with
    // ability 180. The last player has 9000 and still sorts behind both, because the nation is
    // compared first.
    ActualPerson* famous = player(early, 2000, 0, 150);
    ActualPerson* able = player(early, 1000, 0, 180);
    ActualPerson* later = player(late, 9000, 0, 0);
    const std::vector<const Person*> order = {retired, nationless, famous, able, later};
    // Each pair is compared both ways round, so an ordering that contradicts itself fails even if
    // one direction happens to be right.
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(ComparePeople(order[i], order[i]), 0);
        for (size_t j = i + 1; j < order.size(); ++j) {
            EXPECT_LT(ComparePeople(order[i], order[j]), 0) << i << " before " << j;
            EXPECT_GT(ComparePeople(order[j], order[i]), 0) << j << " after " << i;
        }
    }
    // Two different retired records tie, so this comparison alone does not give them a fixed
    // order.
    EXPECT_EQ(ComparePeople(retired, Db().CreateRetiredPerson()), 0);
}

// Unique IDs at both ends of their range: a subtraction would overflow.
TEST_F(PersonListsTest, CompareByUniqueIdAtTheEndsOfTheRange)
{
    RetiredPerson* low = Db().CreateRetiredPerson();
    RetiredPerson* high = Db().CreateRetiredPerson();
    // This is -2147483647. Low minus high would be -4294967294, which wraps to 2 in 32 bits and
    // has the wrong sign.
    low->SetUniqueID(INT32_MIN + 1);
    high->SetUniqueID(INT32_MAX);
    EXPECT_LT(ComparePeopleByUniqueId(low, high), 0);
    EXPECT_GT(ComparePeopleByUniqueId(high, low), 0);
}

// Follows one list of history lines through adding, moving, deleting and reading, then removes a
// team to see which lines go with it.
TEST_F(PersonListsTest, HistoryLinesAreDeletedMovedListedAndDroppedWithTheirTeam)
{
    Club* club = NewClub();
    Club* other = NewClub();
    ActualPerson* person = NewPerson(3);
    PlayingHistoryEntry* none = nullptr;
    EXPECT_EQ(person->GetFirstPlayingHistoryEntry(none), 0);
    EXPECT_EQ(none, nullptr);
    std::vector<PlayingHistoryEntry*> lines;
    // Even lines (2000 and 2002) belong to the first club and odd ones (2001 and 2003) to the
    // other, so removing one team later hits a known half.
    for (int i = 0; i < 4; ++i) {
        lines.push_back(new PlayingHistoryEntry);
        lines.back()->SetYear(static_cast<uint16_t>(2000 + i));
        lines.back()->SetTeam(i % 2 == 0 ? club->GetMainTeam() : other->GetMainTeam());
        ASSERT_TRUE(person->AddPlayingHistoryEntry(lines.back()));
    }
    // The order goes from 0,1,2,3 to 3,0,1,2 with the move, and to 3,0,2 with the delete.
    person->MovePlayingHistoryEntry(lines[3], 0);
    person->DeletePlayingHistoryEntry(lines[1]);
    PropertiedArray rows;
    // The leftover row shows that the getter empties the array first; otherwise the count would be
    // 4.
    rows.Add(nullptr);
    person->GetPlayingHistoryEntries(rows);
    ASSERT_EQ(rows.GetCount(), 3u);
    EXPECT_EQ(rows.Item(0), lines[3]);
    EXPECT_EQ(rows.Item(1), lines[0]);
    EXPECT_EQ(rows.Item(2), lines[2]);
    PlayingHistoryEntry* found = nullptr;
    EXPECT_TRUE(person->GetPlayingHistoryEntry(2, found));
    EXPECT_EQ(found, lines[2]);
    // Index 3 is one past the end. The call must fail and also reset the pointer still set from
    // the call before.
    EXPECT_FALSE(person->GetPlayingHistoryEntry(3, found));
    EXPECT_EQ(found, nullptr);

    NonPlayingHistoryEntry* staffLine = new NonPlayingHistoryEntry;
    staffLine->SetTeam(club->GetMainTeam());
    ASSERT_TRUE(person->AddNonPlayingHistoryEntry(staffLine));
    Db().GetPersonTable()->RemoveTeam(club->GetMainTeam());
    EXPECT_EQ(person->GetPlayingHistoryCount(), 1);
    EXPECT_EQ(person->GetPlayingHistoryEntryAt(0), lines[3]);
    EXPECT_EQ(person->GetNonPlayingHistoryCount(), 0);
}
