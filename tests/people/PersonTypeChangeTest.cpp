/*
 * Checks what SetPersonType does to a person's parts, data records, jobs and club ties. Each test
 * builds a person through the PersonEditTest helpers, gives it state that the new type may not be
 * able to hold, changes the type and looks at the result from both sides: the person's own
 * getters, and the tables or the team that would still list it. The state must be set before the
 * type change, or an empty result would prove nothing.
 */
#include "PersonEditFixture.h"

#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/NonPlayer.h"
#include "people/NonPlayingDataTable.h"
#include "people/Official.h"
#include "people/PersonDataTable.h"
#include "people/Player.h"
#include "people/PlayingDataTable.h"
#include "world/BanTable.h"
#include "world/Club.h"
#include "world/Team.h"

using PersonTypeChangeTest = PersonEditTest;

// A player made an official loses its player part, its data records, its
// team, contract and bans; made a player again it gets new ones.
TEST_F(PersonTypeChangeTest, PlayerToOfficialAndBackRebuildsPartsAndRecords)
{
    Club* club = NewClub();
    Club* lender = NewClub();
    ActualPerson* person = NewContracted(2, club->GetMainTeam());
    // The loan, retirement date, ban and injury are added so that the change has something to
    // remove; the ban also has a record in a table of its own.
    person->SetLoanClub(lender);
    person->SetRetirementDate(ShortDate(1, 2011));
    ASSERT_NE(person->AddBan(), nullptr);
    ASSERT_NE(person->AddStartingInjury(), nullptr);
    // These pointers serve only for the null checks here. The change of type empties both tables,
    // so they must not be followed afterwards.
    const PersonData* oldData = person->GetPersonData();
    const PlayingData* oldPlaying = person->GetPlayer()->GetExistingPlayingData();
    ASSERT_NE(oldData, nullptr);
    ASSERT_NE(oldPlaying, nullptr);
    // With exactly one record in each table, a count of zero later means that this person's record
    // was removed and not merely unlinked.
    ASSERT_EQ(Db().GetPersonDataTable()->GetCount(), 1u);
    ASSERT_EQ(Db().GetPlayingDataTable()->GetCount(), 1u);

    person->SetPersonType(4);
    EXPECT_EQ(person->GetPersonType(), 4);
    EXPECT_TRUE(person->IsOfficial());
    EXPECT_EQ(person->GetPlayer(), nullptr);
    EXPECT_NE(person->GetOfficial(), nullptr);
    EXPECT_EQ(person->GetPersonData(), nullptr);
    EXPECT_EQ(Db().GetPersonDataTable()->GetCount(), 0u);
    EXPECT_EQ(Db().GetPlayingDataTable()->GetCount(), 0u);
    EXPECT_EQ(person->GetContractedTeam(), nullptr);
    // The tie is held on both ends, so the team's list is checked as well as the person's own team
    // pointer.
    EXPECT_FALSE(club->GetMainTeam()->HasPlayer(person));
    EXPECT_EQ(person->GetClubJob(), 0);
    EXPECT_EQ(ContractCount(*person), 0u);
    EXPECT_EQ(person->GetLoan(), nullptr);
    EXPECT_EQ(person->GetPlayingRetirement(), nullptr);
    EXPECT_EQ(person->GetBanCount(), 0);
    EXPECT_EQ(Db().GetBanTable()->GetCount(), 0u);
    EXPECT_EQ(person->GetStartingInjuryCount(), 0);

    // The way back starts from a person without any data records, so new ones have to be created,
    // one in each table.
    person->SetPersonType(2);
    EXPECT_TRUE(person->IsPlayer(false));
    EXPECT_EQ(person->GetOfficial(), nullptr);
    ASSERT_NE(person->GetPersonData(), nullptr);
    ASSERT_NE(person->GetPlayer(), nullptr);
    EXPECT_NE(person->GetPlayer()->GetExistingPlayingData(), nullptr);
    EXPECT_EQ(Db().GetPersonDataTable()->GetCount(), 1u);
    EXPECT_EQ(Db().GetPlayingDataTable()->GetCount(), 1u);
    EXPECT_EQ(person->GetClubJob(), 1);
}

TEST_F(PersonTypeChangeTest, EachTypeKeepsTheJobsItCanHold)
{
    // The nation job is not set by the test; it has to come out as 2 in each case.
    struct Case
    {
        uint8_t from;
        uint8_t clubJob;
        uint8_t to;
        uint8_t expectedClubJob;
        uint8_t expectedNationJob;
    };
    // Jobs 16 and 17 are counterparts: 16 held by type 1 becomes 17 for type 3, and 17 becomes 16
    // on the way back. Other jobs fall to the new type's plain one, 2 for type 1, 1 for type 2 and
    // 3 for type 3, so 12 under type 1 turns into 3.
    const Case cases[] = {
        {1, 16, 3, 17, 2}, {1, 12, 3, 3, 2}, {1, 2, 3, 3, 2},  {3, 17, 1, 16, 2},
        {3, 3, 1, 2, 2},   {3, 17, 2, 1, 2}, {2, 1, 1, 2, 2},  {1, 4, 2, 1, 2},
    };
    for (const Case& c : cases) {
        ActualPerson* person = NewPerson(c.from);
        person->SetClubJob(c.clubJob);
        // Makes sure the starting job was accepted, so that a wrong job later is due to the change
        // of type.
        ASSERT_EQ(person->GetClubJob(), c.clubJob);
        person->SetPersonType(c.to);
        EXPECT_EQ(person->GetClubJob(), c.expectedClubJob) << int(c.from) << " -> " << int(c.to);
        EXPECT_EQ(person->GetNationJob(), c.expectedNationJob) << int(c.from) << " -> " << int(c.to);
        EXPECT_EQ(person->GetNonPlayer() != nullptr, ActualPerson::IsNonPlayerType(c.to));
        EXPECT_EQ(person->GetPlayer() != nullptr, ActualPerson::IsPlayerType(c.to));
    }
}

TEST_F(PersonTypeChangeTest, PlayerAndStaffCannotStayLoanedOrCoOwned)
{
    Club* club = NewClub();
    Club* lender = NewClub();
    Club* owner = NewClub();
    ActualPerson* person = NewContracted(2, club->GetMainTeam());
    // Both ties are set while the person is type 2, which can hold them.
    person->SetLoanClub(lender);
    person->SetCoownedBy(owner);
    person->SetFemale(true);
    person->SetPersonType(3);
    EXPECT_EQ(person->GetLoan(), nullptr);
    EXPECT_EQ(person->GetCoownedBy(), nullptr);
    // Unlike a change to type 4, this one keeps a contract and the place in the club: only the
    // loan and the co-ownership go, and the team now lists the person as a coach.
    EXPECT_EQ(ContractCount(*person), 1u);
    EXPECT_EQ(person->GetClubJob(), 3);
    EXPECT_TRUE(club->GetMainTeam()->HasCoach(person));
}
