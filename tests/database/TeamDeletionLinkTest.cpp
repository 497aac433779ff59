#include "database/Database.h"
#include "people/FutureTransfer.h"
#include "people/FutureTransferTable.h"
#include "people/Loan.h"
#include "people/LoanTable.h"
#include "people/PersonTable.h"
#include "people/RetiredPerson.h"
#include "world/Club.h"

#include "support/LoadedLanguage.h"

#include <gtest/gtest.h>

// A loan or future transfer that no person links (its person retired, or a
// second record of one person) must not outlive the team it names: it
// would be saved through a deleted team.
TEST(TeamDeletion, TakesLoansAndTransfersNoPersonLinks)
{
    Database db;
    ASSERT_NE(AddLoadedLanguage(db), nullptr);
    Club* doomed = db.CreateClub();
    Club* other = db.CreateClub();
    ASSERT_TRUE(doomed != nullptr && other != nullptr);
    auto* retired = new RetiredPerson;
    ASSERT_TRUE(retired->CreateNew());
    db.GetPersonTable()->AddRecord(retired);

    for (Club* club : {doomed, other}) {
        auto* loan = new Loan;
        ASSERT_TRUE(loan->CreateNew());
        loan->SetPerson(retired);
        loan->SetClub(club);
        db.GetLoanTable()->AddRecord(loan);
        auto* transfer = new FutureTransfer;
        ASSERT_TRUE(transfer->CreateNew());
        transfer->SetPerson(retired);
        transfer->SetClub(club);
        db.GetFutureTransferTable()->AddRecord(transfer);
    }
    db.DeleteRecord(doomed);
    ASSERT_EQ(db.GetLoanTable()->GetCount(), 1u);
    EXPECT_EQ(db.GetLoanTable()->GetAt(0)->GetTeam(), other->GetMainTeam());
    ASSERT_EQ(db.GetFutureTransferTable()->GetCount(), 1u);
    EXPECT_EQ(db.GetFutureTransferTable()->GetAt(0)->GetTeam(), other->GetMainTeam());
}
