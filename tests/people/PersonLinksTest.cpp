/*
 * Checks the optional records a person reaches through its own setters: loan, future transfer,
 * confidence, retirements and job preferences. Setting a meaningful value creates the record, and
 * clearing the value removes it again, from the database table as well where there is one. While
 * no record exists, the getters answer with defaults. The person's type and current club decide
 * whether a record may be created at all, so refused calls are tested next to accepted ones.
 */
#include "PersonEditFixture.h"

#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/Confidence.h"
#include "people/ConfidenceTable.h"
#include "people/FutureTransfer.h"
#include "people/FutureTransferTable.h"
#include "people/JobPreferences.h"
#include "people/Loan.h"
#include "people/LoanTable.h"
#include "people/Retirement.h"
#include "people/RetirementTable.h"
#include "world/Club.h"
#include "world/Team.h"

using PersonLinksTest = PersonEditTest;

TEST_F(PersonLinksTest, LoanAppearsWithItsDefaultsAndGoesWhenCleared)
{
    Club* home = NewClub();
    Club* lender = NewClub();
    ActualPerson* person = NewContracted(2, home->GetMainTeam());
    // Answers given while there is no loan. They are not all those of a new loan record, whose
    // wage percentage starts at 50 and not at 0.
    EXPECT_EQ(person->GetLoanSquadNumber(), -1);
    EXPECT_EQ(person->GetLoanFutureCash(), -1);
    EXPECT_EQ(person->GetLoanWagesPercentage(), 0);
    EXPECT_TRUE(person->GetLoanStartDate().IsNull());
    // With no loan to change, this is dropped. It is not remembered either: the loan made below
    // ends on its default date, day 181 of 2008.
    person->SetLoanEndDate(ShortDate(5, 2009));
    // The person's own club cannot lend to it, so neither a record nor a table entry appears.
    person->SetLoanClub(home);
    EXPECT_EQ(person->GetLoan(), nullptr);
    EXPECT_EQ(Db().GetLoanTable()->GetCount(), 0u);

    person->SetLoanClub(lender);
    Loan* loan = person->GetLoan();
    ASSERT_NE(loan, nullptr);
    // The table and the person hold the same object, so clearing the loan has to update both.
    EXPECT_EQ(Db().GetLoanTable()->GetAt(0), loan);
    EXPECT_EQ(loan->GetPerson(), person);
    EXPECT_EQ(person->GetLoanClub(), lender);
    EXPECT_EQ(person->GetLoanTeam(), lender->GetMainTeam());
    EXPECT_EQ(person->GetLoanStartDate(), ShortDate(181, 2007));
    EXPECT_EQ(person->GetLoanEndDate(), ShortDate(181, 2008));
    EXPECT_FALSE(person->CanLoanBeRecalled());
    person->SetLoanCanBeRecalled(true);
    // Equality with the whole flags value shows that a new loan starts with no other bit set.
    EXPECT_EQ(loan->GetFlags(), Loan::kRecallFlag);
    person->SetLoanSquadNumber(14);
    EXPECT_EQ(person->GetLoanSquadNumber(), 14);

    person->SetLoanClub(nullptr);
    EXPECT_EQ(person->GetLoan(), nullptr);
    EXPECT_EQ(Db().GetLoanTable()->GetCount(), 0u);
    EXPECT_EQ(person->GetLoanClub(), nullptr);
}

TEST_F(PersonLinksTest, OnlyAPurePlayerCanBeLoaned)
{
    Club* lender = NewClub();
    // Type 3 may hold a player's job but is still refused; the tests above lend type 2.
    for (uint8_t type : {1, 3, 4}) {
        ActualPerson* person = NewPerson(type);
        person->SetLoanClub(lender);
        EXPECT_EQ(person->GetLoan(), nullptr) << int(type);
    }
    EXPECT_EQ(Db().GetLoanTable()->GetCount(), 0u);
}

TEST_F(PersonLinksTest, FutureTransferAppearsAndGoes)
{
    Club* home = NewClub();
    Club* buyer = NewClub();
    ActualPerson* official = NewPerson(4);
    // Type 4 gets no future transfer, whichever club is named.
    official->SetFutureTransferClub(buyer);
    EXPECT_EQ(official->GetFutureTransfer(), nullptr);

    ActualPerson* person = NewContracted(2, home->GetMainTeam());
    // A transfer to the club the person is already at is refused.
    person->SetFutureTransferClub(home);
    EXPECT_EQ(person->GetFutureTransfer(), nullptr);
    EXPECT_EQ(person->GetFutureTransferFee(), -1);
    person->SetFutureTransferClub(buyer);
    ASSERT_NE(person->GetFutureTransfer(), nullptr);
    EXPECT_EQ(Db().GetFutureTransferTable()->GetCount(), 1u);
    EXPECT_EQ(person->GetFutureTransferTeam(), buyer->GetMainTeam());
    EXPECT_EQ(person->GetFutureTransferDate(), ShortDate(181, 2008));
    // The fee is -1 both without a transfer and in a new one, so it cannot be used to tell whether
    // a transfer exists.
    EXPECT_EQ(person->GetFutureTransferFee(), -1);
    EXPECT_EQ(person->GetFutureTransferWage(), -1);
    person->SetFutureTransferFee(250000);
    EXPECT_EQ(person->GetFutureTransferFee(), 250000);

    person->SetFutureTransferClub(nullptr);
    EXPECT_EQ(person->GetFutureTransfer(), nullptr);
    EXPECT_EQ(Db().GetFutureTransferTable()->GetCount(), 0u);
}

TEST_F(PersonLinksTest, FutureTransferNewJobFollowsThePersonType)
{
    // The stored flag tells whether the job is taken over or refused for that type.
    struct Case
    {
        uint8_t type;
        uint8_t job;
        bool stored;
    };
    // Not the same rule as for a current club job: type 2 may be given 0 here, though
    // AcceptsClubJob turns it down. Type 3 takes 1, 3 and 16, and 0xFF is refused for type 2.
    const Case cases[] = {
        {2, 1, true},  {2, 2, false}, {2, 3, false}, {2, 0, true},   {1, 2, true},  {1, 1, false},
        {1, 3, false}, {3, 3, true},  {3, 1, true},  {3, 16, true},  {1, 36, false}, {2, 0xFF, false},
    };
    Club* buyer = NewClub();
    for (const Case& c : cases) {
        ActualPerson* person = NewPerson(c.type);
        person->SetFutureTransferClub(buyer);
        ASSERT_NE(person->GetFutureTransfer(), nullptr);
        // Writes 99 straight into the record, past the person's own check, as a marker. A refused
        // job must leave the 99 in place, while an accepted one replaces it, even when that job is
        // 0.
        person->GetFutureTransfer()->SetNewJob(99);
        person->SetFutureTransferNewJob(c.job);
        EXPECT_EQ(person->GetFutureTransferNewJob(), c.stored ? c.job : 99) << int(c.type) << " / " << int(c.job);
    }
}

TEST_F(PersonLinksTest, ConfidenceLivesWhileEitherValueIsSet)
{
    ActualPerson* person = NewPerson(1);
    // Zero counts as unset, so it must not create a record.
    person->SetBoardConfidence(0);
    EXPECT_EQ(person->GetConfidence(), nullptr);
    person->SetFanConfidence(5);
    ASSERT_NE(person->GetConfidence(), nullptr);
    EXPECT_EQ(Db().GetConfidenceTable()->GetCount(), 1u);
    EXPECT_EQ(person->GetConfidence()->GetPerson(), person);
    person->SetBoardConfidence(300);
    // The board value is back at 0, but the fan value of 5 keeps the record alive. It goes when
    // that one becomes 0 as well.
    person->SetBoardConfidence(0);
    ASSERT_NE(person->GetConfidence(), nullptr);
    EXPECT_EQ(person->GetBoardConfidence(), 0);
    EXPECT_EQ(person->GetFanConfidence(), 5);
    person->SetFanConfidence(0);
    EXPECT_EQ(person->GetConfidence(), nullptr);
    EXPECT_EQ(Db().GetConfidenceTable()->GetCount(), 0u);
}

TEST_F(PersonLinksTest, RetirementsByKind)
{
    ActualPerson* staff = NewPerson(1);
    // Type 1 has no playing career to end, so the playing date is ignored and just the non-playing
    // one creates a record.
    staff->SetRetirementDate(ShortDate(3, 2010));
    EXPECT_EQ(staff->GetPlayingRetirement(), nullptr);
    staff->SetNonPlayingRetirementDate(ShortDate(3, 2010));
    ASSERT_NE(staff->GetNonPlayingRetirement(), nullptr);
    EXPECT_FALSE(staff->GetNonPlayingRetirement()->IsPlaying());
    EXPECT_EQ(staff->GetNonPlayingRetirementDate(), ShortDate(3, 2010));

    ActualPerson* player = NewPerson(2);
    player->SetRetirementDate(ShortDate(7, 2012));
    ASSERT_NE(player->GetPlayingRetirement(), nullptr);
    EXPECT_TRUE(player->GetPlayingRetirement()->IsPlaying());
    // Both kinds share one table, and the playing flag tells them apart.
    EXPECT_EQ(Db().GetRetirementTable()->GetCount(), 2u);

    // The null date is how a retirement is taken back: the record is deleted, not kept with an
    // empty date.
    staff->SetNonPlayingRetirementDate(ShortDate::GetNullDate());
    player->SetRetirementDate(ShortDate::GetNullDate());
    EXPECT_EQ(staff->GetNonPlayingRetirement(), nullptr);
    EXPECT_EQ(player->GetPlayingRetirement(), nullptr);
    EXPECT_EQ(Db().GetRetirementTable()->GetCount(), 0u);
}

TEST_F(PersonLinksTest, JobPreferencesExistWhileOneIsSet)
{
    ActualPerson* person = NewPerson(1);
    person->SetJobPreferenceScout(0);
    EXPECT_EQ(person->GetJobPreferences(), nullptr);
    person->SetJobPreferenceCoach(3);
    // Negative preferences are valid and count as set; zero alone means unset.
    person->SetJobPreferenceFitnessCoach(-2);
    ASSERT_NE(person->GetJobPreferences(), nullptr);
    EXPECT_EQ(person->GetJobPreferenceCoach(), 3);
    EXPECT_EQ(person->GetJobPreferenceFitnessCoach(), -2);
    // The other preference is still -2, so the object has to stay until that is cleared too.
    person->SetJobPreferenceCoach(0);
    EXPECT_NE(person->GetJobPreferences(), nullptr);
    person->SetJobPreferenceFitnessCoach(0);
    EXPECT_EQ(person->GetJobPreferences(), nullptr);
    EXPECT_EQ(person->GetJobPreferenceCoach(), 0);
}

TEST_F(PersonLinksTest, PersonDataAttributesAndDetermination)
{
    ActualPerson* both = NewPerson(3);
    // Kept in eight bits: 0x114 is 276, and 276 - 256 leaves 20, or 0x14. The -3 below shows that
    // the value is signed.
    both->SetAmbition(0x114);
    both->SetControversy(-3);
    EXPECT_EQ(both->GetAmbition(), 0x14);
    EXPECT_EQ(both->GetControversy(), -3);
    both->SetDetermination(17);
    EXPECT_EQ(both->GetDetermination(), 17);
    // Changing the type from 3 to 1 must carry determination over, so it stays 17.
    both->SetPersonType(1);
    EXPECT_EQ(both->GetDetermination(), 17);

    ActualPerson* official = NewPerson(4);
    // Type 4 keeps neither ambition nor the declared flag: the setters do nothing and the getters
    // give 0 and false.
    official->SetAmbition(9);
    EXPECT_EQ(official->GetAmbition(), 0);
    official->SetDeclaredForNation(true);
    EXPECT_FALSE(official->IsDeclaredForNation());
}
