/*
 * Checks what goes and what stays when a team, club or stadium is deleted: the records it owns,
 * the lists it sits in and the pointers that other records hold to it. The tests build a few
 * linked records in one shared Database, which the fixture empties before and after. They then
 * delete through Database::DeleteRecord, which cascades, or through a single table, and count
 * table rows and read back the survivors. Tables own the records added to them, so after a delete
 * a test may follow pointers to surviving records but not to the deleted ones.
 */
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/ManagerHOFRecord.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallments.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/PersonTable.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"
#include "world/AlternativeStadium.h"
#include "world/AveragePoints.h"
#include "world/AveragePointsTable.h"
#include "world/Club.h"
#include "world/ClubDebtTable.h"
#include "world/ClubHistoryTable.h"
#include "world/ClubLink.h"
#include "world/ClubLinkTable.h"
#include "world/ClubRecordTable.h"
#include "world/ClubTable.h"
#include "world/ClubUniqueArray.h"
#include "world/MediaSource.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Stadium.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"

#include "support/LoadedLanguage.h"

#include <gtest/gtest.h>

namespace {

// Works on the Database that Database::Get hands out rather than on one of its own, so whatever a
// test leaves in it would be seen by the next user.
class ClubDelete : public ::testing::Test
{
protected:
    // The tests compare absolute table counts, so leftovers must go before anything is created.
    // The ASSERT makes a missing language skip the test body.
    void SetUp() override
    {
        m_database = Database::Get();
        m_database->Clear();
        ASSERT_NE(AddLoadedLanguage(*m_database), nullptr);
    }
    // The load option is put back along with the records, as it belongs to the same shared
    // Database.
    void TearDown() override
    {
        m_database->SetLoadAllLanguages(false);
        m_database->Clear();
    }

    // The person table takes the record, so callers use the pointer but do not delete it.
    ActualPerson* NewPerson()
    {
        ActualPerson* person = new ActualPerson(2);
        person->CreateNew();
        m_database->GetPersonTable()->AddRecord(person);
        return person;
    }

    Database* m_database = nullptr;
};

} // namespace

// The reserves get a row in several tables, and the zero counts below show that those rows go with
// the team instead of staying behind without an owner.
TEST_F(ClubDelete, DeletingATeamDeletesItsOwnRecordsAndEveryReferenceToIt)
{
    Club* club = m_database->CreateClub();
    Team* reserves = m_database->CreateTeamForClub(club);
    Team* main = club->GetMainTeam();
    reserves->AddDebt();
    reserves->SetWageBudget(100);
    reserves->AddHistory();
    reserves->SetMostGoals(12);
    reserves->SetNewStadium(new Stadium);
    main->SetRecordWinOpposition(reserves);
    AveragePoints* points = new AveragePoints;
    points->CreateNew();
    points->SetTeam(reserves);
    m_database->GetAveragePointsTable()->AddRecord(points);
    reserves->AttachAveragePoints(points);
    // One more average-points record names the team but is in no list.
    AveragePoints* stray = new AveragePoints;
    stray->CreateNew();
    stray->SetTeam(reserves);
    m_database->GetAveragePointsTable()->AddRecord(stray);

    m_database->DeleteRecord(reserves);
    EXPECT_EQ(club->GetTeamCount(), 1);
    EXPECT_EQ(m_database->GetTeamTable()->GetCount(), 1u);
    EXPECT_EQ(m_database->GetClubDebtTable()->GetCount(), 0u);
    EXPECT_EQ(m_database->GetClubHistoryTable()->GetCount(), 0u);
    // The attached record could be reached through the team's own list, but stray only through its
    // team pointer, so zero here needs a search of the whole table.
    EXPECT_EQ(m_database->GetAveragePointsTable()->GetCount(), 0u);
    EXPECT_EQ(m_database->GetStadiumChangeTable()->GetCount(), 0u);
    // The row left belongs to the main team, which has a record win to keep; the one holding the
    // reserves' most goals is gone.
    ASSERT_EQ(m_database->GetClubRecordTable()->GetCount(), 1u);
    // The main team's record outlives its opponent, so the pointer in it has to be cleared or it
    // would dangle.
    EXPECT_EQ(main->GetRecordWinOpposition(), nullptr);
}

// CreateClub already lists the main team, so adding it again puts one pointer in the list twice. A
// cascade that deleted entry by entry would free the same team a second time.
TEST_F(ClubDelete, AClubListingOneTeamTwiceDeletesItOnce)
{
    Club* club = m_database->CreateClub();
    Team* team = club->GetMainTeam();
    club->AddTeam(team);
    ASSERT_EQ(club->GetTeamCount(), 2);
    m_database->DeleteRecord(club);
    EXPECT_EQ(m_database->GetClubTable()->GetCount(), 0u);
    EXPECT_EQ(m_database->GetTeamTable()->GetCount(), 0u);
}

// Builds references to the doomed club from several kinds of record. The delete has to tell what
// the club owns, which goes, from what merely names it, which stays with the name cleared.
TEST_F(ClubDelete, DeletingAClubDeletesItsTeamsAndLeavesNoReferenceToIt)
{
    Club* doomed = m_database->CreateClub();
    m_database->CreateTeamForClub(doomed);
    m_database->CreateTeamForClub(doomed);
    Club* other = m_database->CreateClub();
    Nation* nation = new Nation;
    nation->CreateNew();
    m_database->GetNationTable()->AddRecord(nation);

    // Another club's and a nation's alternative grounds name the club.
    AlternativeStadium* entry = other->AddAlternativeStadium();
    entry->SetClub(doomed);
    Stadium* ground = new Stadium;
    ground->CreateNew();
    m_database->GetStadiumTable()->AddRecord(ground);
    entry->SetStadium(ground);
    // A team the club owns without listing it.
    Team* orphan = new Team;
    orphan->CreateNew();
    // The team points at the club, but the club's list does not hold the team, so walking that
    // list would leave this pointer dangling.
    orphan->SetContainer(doomed);
    m_database->GetTeamTable()->AddRecord(orphan);

    ClubLink* asMain = doomed->AddAffiliation();
    // The first argument is the club the link is seen from and the second the one to put at its
    // other end. The doomed club is thus the main club of this link and the linked club of the
    // next.
    asMain->SetOtherClub(doomed, other);
    ClubLink* asLinked = other->AddAffiliation();
    asLinked->SetOtherClub(other, doomed);
    ClubLink* unrelated = other->AddAffiliation();
    ASSERT_EQ(m_database->GetClubLinkTable()->GetCount(), 3u);
    // All three count for this club: asMain entered its list through SetOtherClub, the other two
    // through AddAffiliation.
    ASSERT_EQ(other->GetClubLinkCount(), 3u);
    // A media source covers the club and lists it, twice.
    MediaSource* media = m_database->CreateMediaSource();
    ASSERT_NE(media, nullptr);
    media->SetScope(1);
    media->SetArea(doomed);
    // The doomed club stands on both sides of the other one, so removing just the first match
    // would leave a dangling entry.
    for (Club* club : {doomed, other, doomed})
        ASSERT_TRUE(media->GetClubs().Add(club));

    m_database->DeleteRecord(doomed);
    EXPECT_EQ(media->GetArea(), nullptr);
    ASSERT_EQ(media->GetClubs().GetCount(), 1u);
    EXPECT_EQ(media->GetClubs().GetAt(0), other);
    EXPECT_EQ(m_database->GetClubTable()->GetCount(), 1u);
    // Five teams existed: three listed by the doomed club (its main team and two more), the other
    // club's main team and the orphan. The three listed ones go.
    EXPECT_EQ(m_database->GetTeamTable()->GetCount(), 2u); // other's team and the orphan
    EXPECT_EQ(orphan->GetContainer(), nullptr);
    EXPECT_EQ(orphan->GetOwnerKind(), Team::kNoOwner);
    EXPECT_EQ(entry->GetClub(), nullptr);
    // The entry belongs to the other club, so it stays and keeps its ground; only the club named
    // in it is cleared.
    EXPECT_EQ(entry->GetStadium(), ground);
    ASSERT_EQ(m_database->GetClubLinkTable()->GetCount(), 1u);
    EXPECT_EQ(m_database->GetClubLinkTable()->GetAt(0), unrelated);
    // The table and the surviving club's list must shrink together, or the list would point at
    // freed links.
    ASSERT_EQ(other->GetClubLinkCount(), 1u);
    EXPECT_EQ(other->GetClubLinkAt(0), unrelated);
}

// RemoveRecord on the club table drops just that record, where DeleteRecord would take the links
// too. The partner still lists the link, so freeing it with the club would leave that entry
// dangling.
TEST_F(ClubDelete, AClubsLinkListLeavesTheLinksToTheTable)
{
    Club* club = m_database->CreateClub();
    Club* partner = m_database->CreateClub();
    ClubLink* link = club->AddAffiliation();
    link->SetOtherClub(club, partner);
    link->SetGoOnLoan(true);
    // Removing the club record (not the cascade) must not take the link
    // with it: the table still owns it.
    m_database->GetClubTable()->RemoveRecord(club);
    ASSERT_EQ(m_database->GetClubLinkTable()->GetCount(), 1u);
    EXPECT_TRUE(m_database->GetClubLinkTable()->GetAt(0)->GetGoOnLoan());
    EXPECT_EQ(partner->GetClubLinkAt(0), link);
}

// The link first joins a as main club to b. Setting c as the other club seen from b replaces a, so
// a's list loses the link, c's gains it and b's keeps its single entry.
TEST_F(ClubDelete, ChangingTheAffiliatedClubMovesTheLinkBetweenLists)
{
    Club* a = m_database->CreateClub();
    Club* b = m_database->CreateClub();
    Club* c = m_database->CreateClub();
    ClubLink* link = a->AddAffiliation();
    link->SetOtherClub(a, b);
    EXPECT_TRUE(link->IsMainClub(a));
    EXPECT_EQ(link->GetOtherClub(b), a);
    // Seen from the linked club, the affiliated club is the main club.
    link->SetOtherClub(b, c);
    EXPECT_EQ(link->GetMainClub(), c);
    EXPECT_EQ(a->GetClubLinkCount(), 0u);
    EXPECT_EQ(c->GetClubLinkCount(), 1u);
    EXPECT_EQ(b->GetClubLinkCount(), 1u);
    // DeleteLink has to take the link out of both clubs' lists as well as the table.
    m_database->GetClubLinkTable()->DeleteLink(link);
    EXPECT_EQ(b->GetClubLinkCount(), 0u);
    EXPECT_EQ(c->GetClubLinkCount(), 0u);
    EXPECT_EQ(m_database->GetClubLinkTable()->GetCount(), 0u);
}

// The number passed to AddPerson picks the role. Roles are filled twice with the same person, so a
// clean-up that stops at the first match fails here.
TEST_F(ClubDelete, CleanUpsRemoveEveryOccurrenceOfAPersonReadTwice)
{
    Club* club = m_database->CreateClub();
    Team* team = club->GetMainTeam();
    ActualPerson* person = NewPerson();
    team->AddPerson(person, 1);
    team->AddPerson(person, 1);
    team->AddPerson(person, 12);
    team->AddPerson(person, 12);
    team->AddPerson(person, 14);
    team->AddPerson(person, 14);
    ASSERT_TRUE(team->HasPlayer(person));
    ASSERT_TRUE(club->HasScout(person));
    // Called on the team table, yet it must clear the club's scouts as well as the team's own
    // staff.
    m_database->GetTeamTable()->RemovePerson(person);
    EXPECT_FALSE(team->HasPlayer(person));
    EXPECT_FALSE(team->HasPhysio(person));
    EXPECT_FALSE(club->HasScout(person));

    team->AddPerson(person, 16);
    team->AddPerson(person, 4);
    EXPECT_EQ(team->GetManager(), person);
    EXPECT_EQ(club->GetChairman(), person);
    // The chairman is held by the club and the manager by the team, so each is cleared through its
    // own table.
    m_database->GetClubTable()->RemovePerson(person);
    EXPECT_EQ(club->GetChairman(), nullptr);
    m_database->GetTeamTable()->RemovePerson(person);
    EXPECT_EQ(team->GetManager(), nullptr);
}

// The alternative grounds are gone, kept, gone. Unlike the deletion of a club, which leaves the
// entry with no club, deleting a stadium removes the entry itself, so one of three remains.
TEST_F(ClubDelete, DeletingAStadiumKeepsOnlyTheOtherAlternativeGrounds)
{
    Club* club = m_database->CreateClub();
    Stadium* gone = new Stadium;
    Stadium* kept = new Stadium;
    for (Stadium* stadium : { gone, kept }) {
        stadium->CreateNew();
        m_database->GetStadiumTable()->AddRecord(stadium);
    }
    club->AddAlternativeStadium()->SetStadium(gone);
    club->AddAlternativeStadium()->SetStadium(kept);
    club->AddAlternativeStadium()->SetStadium(gone);
    club->SetReserveStadium(gone);
    club->SetStadium(gone);
    m_database->DeleteRecord(gone);
    ASSERT_EQ(club->GetAlternativeStadiumCount(), 1);
    EXPECT_EQ(club->GetAlternativeStadiumAt(0)->GetStadium(), kept);
    EXPECT_EQ(club->GetReserveStadium(), nullptr);
    EXPECT_EQ(club->GetRelationshipCount(), 0);
    EXPECT_EQ(club->GetStadium(), nullptr);
}

// The hall of fame keeps its record without the team; installments between
// the club and another, in either order, go with the club.
TEST_F(ClubDelete, HallOfFameAndInstallmentsLetGoOfTheDeletedTeamAndClub)
{
    Club* doomed = m_database->CreateClub();
    Club* other = m_database->CreateClub();
    Club* bystander = m_database->CreateClub();
    // The main team is deleted along with its club, which is how the hall of fame record comes to
    // lose its team.
    Team* team = doomed->GetMainTeam();
    ManagerHOFRecord* famous = new ManagerHOFRecord;
    ASSERT_TRUE(famous->CreateNew());
    famous->SetTeam(team);
    m_database->GetManagerHOFTable()->AddRecord(famous);

    int32_t uniqueId = 900;
    // Feeds Read a hand-built record that names the two clubs by unique id, then LinkUp turns the
    // ids into clubs and enters the record in their lists. Both clubs must therefore be in the
    // database first. The counter gives the records the ids 900, 901 and 902.
    auto addInstallments = [&](const Club* first, const Club* second) {
        MemoryDataInput in(ByteBuilder()
                               .I32(-1)
                               .I32(first->GetUniqueID())
                               .I32(second->GetUniqueID())
                               .I32(0)
                               .I32(0)
                               .I32(0)
                               .I32(uniqueId++)
                               .Get(),
                           kTestDataVersion);
        MonthlyInstallments* record = new MonthlyInstallments;
        ASSERT_TRUE(record->Read(in.Stream()));
        m_database->GetMonthlyInstallmentsTable()->AddRecord(record);
        record->LinkUp(*m_database);
    };
    addInstallments(doomed, other);
    addInstallments(other, doomed);
    addInstallments(other, bystander);
    // The club is second in one record and first in two, and its list holds all three.
    ASSERT_EQ(other->GetMonthlyInstallmentsCount(), 3u);

    m_database->DeleteRecord(doomed);
    ASSERT_EQ(m_database->GetManagerHOFTable()->GetCount(), 1u);
    EXPECT_EQ(famous->GetTeam(), nullptr);
    ASSERT_EQ(m_database->GetMonthlyInstallmentsTable()->GetCount(), 1u);
    EXPECT_EQ(m_database->GetMonthlyInstallmentsTable()->GetAt(0)->GetFirstClub(), other);
    // The surviving club's list must drop the two deleted records too, leaving the one shared with
    // the bystander.
    EXPECT_EQ(other->GetMonthlyInstallmentsCount(), 1u);
}
