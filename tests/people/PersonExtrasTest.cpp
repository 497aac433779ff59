/*
 * Drives the link setters of ActualPerson from one table and watches the pool of
 * ActualPersonExtras to see when a part is taken and given back. The tests walk the same rows: one
 * link alone, two links on one person, and a person deleted with a link still set. A new kind of
 * link needs only a new row to be covered by all three.
 */
#include "PersonEditFixture.h"

#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/ActualPersonExtras.h"
#include "world/Club.h"

#include <functional>

// The rarely set links of a person live in a part of their own: it must
// exist exactly while one of them is set, or a full database either pays
// for it on every person or loses what was set.
namespace {

using PersonAction = std::function<void(ActualPerson&, Club&)>;

// One way to set a link, the check that it is set, and the way to clear it. Both actions take a
// club, though few rows use it, so the loops can call any row alike.
struct ExtraCase
{
    const char* name;
    // Given to the person before set runs; the pair test combines only rows of equal type.
    uint8_t type;
    PersonAction set;
    std::function<bool(const ActualPerson&)> isSet;
    PersonAction clear;
};

// Counts the parts of the whole pool, not of one person, so the tests compare it with an earlier
// reading instead of a fixed number.
int32_t ExtrasInUse()
{
    return ActualPersonExtras::GetPool().GetUsedCount();
}

// Rows that share a setter, such as "ban" and "all bans", differ in how they clear: one entry by
// its pointer, or the entire list.
const ExtraCase kCases[] = {
    {"loan", 2, [](ActualPerson& p, Club& c) { p.SetLoanClub(&c); },
     [](const ActualPerson& p) { return p.GetLoan() != nullptr; },
     [](ActualPerson& p, Club&) { p.SetLoanClub(nullptr); }},
    {"future transfer", 2, [](ActualPerson& p, Club& c) { p.SetFutureTransferClub(&c); },
     [](const ActualPerson& p) { return p.GetFutureTransfer() != nullptr; },
     [](ActualPerson& p, Club&) { p.SetFutureTransferClub(nullptr); }},
    {"confidence", 1, [](ActualPerson& p, Club&) { p.SetFanConfidence(40); },
     [](const ActualPerson& p) { return p.GetConfidence() != nullptr; },
     [](ActualPerson& p, Club&) { p.SetFanConfidence(0); }},
    {"playing retirement", 2, [](ActualPerson& p, Club&) { p.SetRetirementDate(ShortDate(10, 2009)); },
     [](const ActualPerson& p) { return p.GetPlayingRetirement() != nullptr; },
     [](ActualPerson& p, Club&) { p.SetRetirementDate(ShortDate::GetNullDate()); }},
    {"non-playing retirement", 1,
     [](ActualPerson& p, Club&) { p.SetNonPlayingRetirementDate(ShortDate(10, 2009)); },
     [](const ActualPerson& p) { return p.GetNonPlayingRetirement() != nullptr; },
     [](ActualPerson& p, Club&) { p.SetNonPlayingRetirementDate(ShortDate::GetNullDate()); }},
    {"job preference", 1, [](ActualPerson& p, Club&) { p.SetJobPreferenceScout(7); },
     [](const ActualPerson& p) { return p.GetJobPreferenceScout() == 7; },
     [](ActualPerson& p, Club&) { p.SetJobPreferenceScout(0); }},
    {"ban", 2, [](ActualPerson& p, Club&) { p.AddBan(); },
     [](const ActualPerson& p) { return p.GetBanCount() == 1; },
     [](ActualPerson& p, Club&) { p.DeleteBan(p.GetBanAt(0)); }},
    {"all bans", 2, [](ActualPerson& p, Club&) { p.AddBan(); },
     [](const ActualPerson& p) { return p.GetBanCount() == 1; },
     [](ActualPerson& p, Club&) { p.DeleteAllBans(); }},
    {"starting injury", 2, [](ActualPerson& p, Club&) { p.AddStartingInjury(); },
     [](const ActualPerson& p) { return p.GetStartingInjuryCount() == 1; },
     [](ActualPerson& p, Club&) { p.DeleteStartingInjury(p.GetStartingInjuryAt(0)); }},
    {"all starting injuries", 2, [](ActualPerson& p, Club&) { p.AddStartingInjury(); },
     [](const ActualPerson& p) { return p.GetStartingInjuryCount() == 1; },
     [](ActualPerson& p, Club&) { p.DeleteAllStartingInjuries(); }},
};

} // namespace

using PersonExtrasTest = PersonEditTest;

// The first reading is taken after NewPerson, so the rise of one is due to the setter alone.
// People from earlier rows stay in the Database but have given their part back by then.
TEST_F(PersonExtrasTest, ThePartLivesExactlyWhileOneLinkIsSet)
{
    Club* club = NewClub();
    for (const ExtraCase& c : kCases) {
        ActualPerson* person = NewPerson(c.type);
        const int32_t before = ExtrasInUse();
        c.set(*person, *club);
        EXPECT_TRUE(c.isSet(*person)) << c.name;
        EXPECT_EQ(ExtrasInUse(), before + 1) << c.name;
        c.clear(*person, *club);
        EXPECT_FALSE(c.isSet(*person)) << c.name;
        EXPECT_EQ(ExtrasInUse(), before) << c.name;
    }
}

// Clearing one link keeps the others, whichever came first.
TEST_F(PersonExtrasTest, ClearingOneLinkKeepsEveryOther)
{
    Club* club = NewClub();
    for (const ExtraCase& kept : kCases) {
        for (const ExtraCase& cleared : kCases) {
            // Seven rows have type 2 and three have type 1, so 7 * 6 + 3 * 2 = 48 ordered pairs
            // remain.
            if (&kept == &cleared || kept.type != cleared.type)
                continue;
            ActualPerson* person = NewPerson(kept.type);
            const int32_t before = ExtrasInUse();
            kept.set(*person, *club);
            cleared.set(*person, *club);
            // Setting the second link can upset the check of the first: "ban" and "all bans" add a
            // ban each, and neither finds a count of 1. Such pairs skip the middle checks but
            // still have to give the part back at the end.
            if (cleared.isSet(*person) && kept.isSet(*person)) {
                cleared.clear(*person, *club);
                EXPECT_TRUE(kept.isSet(*person)) << kept.name << " after clearing " << cleared.name;
                // One more than before, not two: both links share a single part, and it must
                // outlast the clearing of one.
                EXPECT_EQ(ExtrasInUse(), before + 1) << kept.name << " after clearing " << cleared.name;
            }
            kept.clear(*person, *club);
            cleared.clear(*person, *club);
            EXPECT_EQ(ExtrasInUse(), before) << kept.name << " and " << cleared.name;
        }
    }
}

TEST_F(PersonExtrasTest, DeletingThePersonReturnsThePart)
{
    Club* club = NewClub();
    // Read before any person is made and compared once after the loop, so a part left behind by
    // any row shows up as a higher final count, without the name of the row.
    const int32_t before = ExtrasInUse();
    for (const ExtraCase& c : kCases) {
        ActualPerson* person = NewPerson(c.type);
        c.set(*person, *club);
        // The link is deliberately not cleared first, so the deletion itself has to return the
        // part.
        Db().DeletePerson(person);
    }
    EXPECT_EQ(ExtrasInUse(), before);
}
