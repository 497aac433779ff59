/*
 * Checks how a contract, its clauses and a person's contract list are read, changed, linked and
 * written. Bodies built by ContractBody for a given kind and version go through Read, and the
 * result is compared with the body for version 1143. Employer references are plain numbers until
 * LinkUp resolves them against the database tables, so the reading tests need no database. Clauses
 * and contracts are both counted with one byte on file, which limits either list to 255 entries.
 */
#include "database/Database.h"
#include "people/Contract.h"
#include "people/ContractList.h"
#include "world/ClauseArray.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"

#include "PeopleFixtures.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>

namespace {

bool ReadContract(Contract& contract, const std::vector<uint8_t>& bytes, uint16_t version)
{
    // A successful Read is not enough: bytes left over also fail, which catches a version branch
    // that skips too little.
    MemoryDataInput in(bytes, version);
    return contract.Read(in.Stream()) && ConsumedExactly(in.Stream());
}

std::vector<uint8_t> Written(Contract& contract)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return contract.Write(out); });
}

TEST(Contract, RowsByEmployerKindAndVersion)
{
    // Neighbouring versions are paired, 1039 with 1040 and 1128 with 1129 and 1130, so that a
    // version check that is off by one reads a wrong length.
    const uint16_t versions[] = {1039, 1040, 1128, 1129, 1130, 1143};
    for (int8_t kind : {int8_t(-1), int8_t(0), int8_t(1)}) {
        for (uint16_t version : versions) {
            ContractFields f = ForKind(kind);
            Contract contract;
            // The kind is cast to int for the message because a stream prints int8_t as a
            // character.
            ASSERT_TRUE(ReadContract(contract, ContractBody(f, version), version)) << int(kind) << " " << version;
            EXPECT_EQ(kind, contract.GetEmployerKind());
            EXPECT_EQ(12000, contract.GetWage());
            EXPECT_EQ(9, contract.GetSquadNumber());
            EXPECT_EQ(0x81, contract.GetFlags());
            EXPECT_TRUE(contract.IsFullTime());
            EXPECT_EQ(nullptr, contract.GetClauses());
            EXPECT_EQ(ShortDate(181, 2007), contract.GetStartDate());
            EXPECT_EQ(ShortDate(100, 2009), contract.GetExpiryDate());
            // Always written in the current form, references as they were read.
            EXPECT_EQ(ContractBody(f, 1143), Written(contract)) << int(kind) << " " << version;
        }
    }
    // The club body shrinks and grows with the version: 69 bytes at 1039, 70 at 1128, 68 at 1129
    // and 64 at 1143. The fixtures are checked here so that the loop above cannot pass on bodies
    // of one size.
    EXPECT_EQ(64u, ContractBody(ForKind(0), 1143).size());
    EXPECT_EQ(68u, ContractBody(ForKind(0), 1129).size());
    EXPECT_EQ(70u, ContractBody(ForKind(0), 1128).size());
    EXPECT_EQ(69u, ContractBody(ForKind(0), 1039).size());
}

TEST(Contract, FixedFieldsRefuseOtherValues)
{
    struct Case
    {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(ContractFields&);
        bool ok;
    };
    // Each case changes one field of a valid club contract. The marks have to agree with the
    // employer kind, so changing the kind to 1 alone is refused just as a wrong mark is. The
    // restricted byte may be 2 or 3 but not 1, and the ignored byte may hold 77.
    const Case cases[] = {
        {"restricted 2", [](ContractFields& f) { f.restricted = 2; }, true},
        {"restricted 3", [](ContractFields& f) { f.restricted = 3; }, true},
        {"restricted 1", [](ContractFields& f) { f.restricted = 1; }, false},
        {"ignored byte", [](ContractFields& f) { f.ignored = 77; }, true},
        {"not a hundred", [](ContractFields& f) { f.hundred = 99; }, false},
        {"club mark of a nation", [](ContractFields& f) { f.markA = -1; }, false},
        {"nation mark of a club", [](ContractFields& f) { f.markB = 0; }, false},
        {"nation with club marks", [](ContractFields& f) { f.kind = 1; }, false},
    };
    for (const Case& c : cases) {
        ContractFields f = ForKind(0);
        c.change(f);
        Contract contract;
        MemoryDataInput in(ContractBody(f, 1143), 1143);
        EXPECT_EQ(c.ok, contract.Read(in.Stream())) << c.what;
    }
    // Every fixed field in turn: flipping one byte of it fails the read.
    auto bytes = ContractBody(ForKind(0), 1143);
    // These are offsets into the 64-byte club body of version 1143, ending with its last byte, 63.
    // A change of the layout means working them out again.
    const size_t fixedBytes[] = {1, 2, 12, 16, 21, 24, 42, 43, 44, 45, 52, 57, 58, 60, 63};
    for (size_t at : fixedBytes) {
        auto broken = bytes;
        // XOR with 0x10 changes the byte whatever its value, so the broken copy is sure to differ
        // from the valid one.
        broken[at] ^= 0x10;
        Contract contract;
        MemoryDataInput in(broken, 1143);
        EXPECT_FALSE(contract.Read(in.Stream())) << "byte " << at;
    }
    EXPECT_TRUE(EveryTruncationFails(bytes, [](BufferedDataInputStream& in) {
        // A new contract for each attempt keeps a partly read one from affecting the next.
        Contract contract;
        return contract.Read(in);
    }));
}

TEST(Contract, ClausesOnFileAndThroughTheSetters)
{
    ContractFields f = ForKind(0);
    // Clause 0 is the minimum fee and clause 3 the yearly wage increase. A negative value on file
    // is kept as it is, here -5, although the setters treat a negative as a removal.
    f.clauses = {{0, 250000}, {3, -5}};
    Contract contract;
    ASSERT_TRUE(ReadContract(contract, ContractBody(f, 1143), 1143));
    EXPECT_EQ(250000, contract.GetMinimumFee());
    EXPECT_EQ(-5, contract.GetYearlyWageIncrease());
    EXPECT_EQ(-1, contract.GetRelegationReleaseFee()); // list without that clause
    EXPECT_EQ(ContractBody(f, 1143), Written(contract));

    Contract bare;
    bare.Init(nullptr, false);
    EXPECT_EQ(-1, bare.GetMinimumFee()); // no list at all: no clause either
    EXPECT_EQ(-1, bare.GetPromotionWageIncrease());
    // Removing a clause that is not there still creates the list, which is why it is non-null but
    // empty afterwards.
    bare.SetMinimumFee(-1);
    ASSERT_NE(nullptr, bare.GetClauses());
    EXPECT_EQ(0u, bare.GetClauses()->GetCount());
    // Zero is a real value and adds a clause; setting it again changes that clause instead of
    // adding a second.
    bare.SetMinimumFee(0);
    EXPECT_EQ(1u, bare.GetClauses()->GetCount());
    EXPECT_EQ(0, bare.GetMinimumFee());
    bare.SetMinimumFee(0);
    EXPECT_EQ(1u, bare.GetClauses()->GetCount());
    bare.SetPromotionWageIncrease(300); // low byte: 44
    EXPECT_EQ(44, bare.GetPromotionWageIncrease());
    bare.SetRelegationWageDecrease(200); // -56: negative removes, none to remove
    EXPECT_EQ(-1, bare.GetRelegationWageDecrease());
    // With the minimum fee removed, the one clause left is the promotion increase set above.
    bare.SetMinimumFee(-7);
    EXPECT_EQ(-1, bare.GetMinimumFee());
    EXPECT_EQ(1u, bare.GetClauses()->GetCount());
}

// The clause count is one byte on file: a 256th clause must be refused, not
// written as a count of 0 that leaves the rest of the file unreadable.
TEST(Contract, ClauseListRefusesA256thClause)
{
    ClauseArray clauses;
    for (int i = 0; i < 255; ++i) {
        // Kinds run from 6 to 205 and then start again at 6, so Add accepts duplicates. None of
        // them is the minimum fee, so setting that fee below would need a new clause.
        Clause* clause = new Clause(static_cast<uint8_t>(6 + i % 200));
        clause->SetValue(i);
        clauses.Add(clause);
    }
    clauses.SetValue(Clause::kMinimumFee, 1000);
    EXPECT_EQ(255u, clauses.GetCount());
    EXPECT_EQ(-1, clauses.GetMinimumFee());
    // Kind 100 occurs once, at i = 94, since the next match would be i = 294. Its value goes from
    // 94 to 5 without adding to the count.
    clauses.SetValue(100, 5); // changing an existing clause still works
    EXPECT_EQ(5, clauses.GetValue(100));
    const auto bytes = WriteBytes([&](BufferedDataOutputStream& out) { return clauses.Write(out); });
    EXPECT_EQ(255, bytes[0]);
    // One count byte and 5 bytes for each clause make 1 + 255 * 5 = 1276.
    EXPECT_EQ(1u + 255u * 5u, bytes.size());
}

TEST(Contract, InitAndEmployer)
{
    // The database is shared by the whole test program, so it is emptied here and again at the
    // end. The club and the nation then each become the first record of their table.
    Database::Get()->Clear();
    Club* club = new Club;
    Nation* nation = new Nation;
    Database::Get()->GetClubTable()->AddRecord(club);
    Database::Get()->GetNationTable()->AddRecord(nation);

    Contract contract;
    contract.Init(nullptr, true);
    EXPECT_EQ(5, contract.GetContractType());
    EXPECT_EQ(1, contract.GetFlags());
    EXPECT_EQ(-1, contract.GetSquadNumber());
    EXPECT_EQ(-1, contract.GetEmployerKind());
    EXPECT_TRUE(contract.GetStartDate().IsNull());
    contract.SetEmployer(nation);
    EXPECT_TRUE(contract.IsNationContract());
    EXPECT_EQ(nation, contract.GetNation());
    EXPECT_EQ(nullptr, contract.GetClub());
    contract.SetEmployer(club);
    EXPECT_TRUE(contract.IsClubContract());
    EXPECT_EQ(club, contract.GetClub());
    // The cast chooses the overload for the null pointer. A null employer puts the kind back to
    // -1.
    contract.SetEmployer(static_cast<Club*>(nullptr));
    EXPECT_EQ(-1, contract.GetEmployerKind());
    // Init was given true as its second argument, which set flag bit 1; clearing co-ownership
    // brings the flags from 1 to 0.
    contract.SetCoOwned(false);
    EXPECT_EQ(0, contract.GetFlags());

    // Link-up picks the employer's table by kind.
    for (int8_t kind : {int8_t(0), int8_t(1), int8_t(-1)}) {
        ContractFields f = ForKind(kind);
        // Index 0 exists in both tables, so the kind alone decides which record is found. Kind -1
        // is looked up among the clubs too.
        f.employer = 0;
        Contract read;
        ASSERT_TRUE(ReadContract(read, ContractBody(f, 1143), 1143));
        EXPECT_EQ(nullptr, read.GetEmployer());
        read.LinkUp(*Database::Get());
        // The cast gives both branches a common pointer type; Club* and Nation* have none of their
        // own.
        EXPECT_EQ(kind == 1 ? static_cast<DatabaseRecord*>(nation) : club, read.GetEmployer()) << int(kind);
        EXPECT_EQ(nullptr, read.GetPerson()); // index 4 names no person
    }
    Database::Get()->Clear();
}

std::vector<uint8_t> ListBytes(int count, uint8_t leading = 0)
{
    ByteBuilder b;
    // The count has to fit one byte. Each contract follows behind a leading byte, with club and
    // nation contracts taking turns.
    b.U8(static_cast<uint8_t>(count));
    for (int i = 0; i < count; ++i)
        b.U8(leading).Append(ContractBody(ForKind(static_cast<int8_t>(i % 2)), 1143));
    return b.Get();
}

TEST(ContractList, FormOnFile)
{
    ContractList list;
    ASSERT_TRUE(ReadsExactly(ListBytes(2), [&](BufferedDataInputStream& in) { return list.Read(in); }));
    EXPECT_EQ(2u, list.GetCount());
    EXPECT_EQ(ListBytes(2), WriteBytes([&](BufferedDataOutputStream& out) { return list.Write(out); }));

    // A leading byte of 1 instead of 0 makes the whole list read fail.
    ContractList bad;
    MemoryDataInput in(ListBytes(2, 1), 1143);
    EXPECT_FALSE(bad.Read(in.Stream()));

    ContractList empty;
    // The braces make a vector of one byte with value 0, the count of an empty list; parentheses
    // would make a vector with no bytes.
    EXPECT_EQ(std::vector<uint8_t>{0}, WriteBytes([&](BufferedDataOutputStream& out) { return empty.Write(out); }));
}

TEST(ContractList, RefusesA256thContract)
{
    ContractList list;
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(list.Append(new Contract));
    Contract* extra = new Contract;
    // A refused contract stays with the caller, who has to delete it.
    EXPECT_FALSE(list.Append(extra));
    delete extra;
    EXPECT_EQ(255u, list.GetCount());
    const auto bytes = WriteBytes([&](BufferedDataOutputStream& out) { return list.Write(out); });
    EXPECT_EQ(255, bytes[0]);
}

TEST(ContractList, FindsAndRemovesByEmployer)
{
    Club home;
    Club coOwner;
    Nation nation;
    ContractList list;
    // Pass one employer and null for the other; a non-null club wins. The returned pointer refers
    // to the contract in the list.
    auto add = [&](Club* club, Nation* n) {
        Contract* contract = new Contract;
        contract->Init(nullptr, false);
        if (club != nullptr)
            contract->SetEmployer(club);
        else
            contract->SetEmployer(n);
        list.Append(contract);
        return contract;
    };
    Contract* national = add(nullptr, &nation);
    Contract* main = add(&home, nullptr);
    Contract* other = add(&coOwner, nullptr);
    main->SetCoOwned(true);
    other->SetCoOwned(true);
    EXPECT_EQ(main, list.FindClubContract(&home));
    // The search returns a contract with a club other than the one given, passing over the
    // nation's contract although it comes first in the list.
    EXPECT_EQ(other, list.FindOtherClubContract(&home));
    EXPECT_EQ(national, list.FindNationContract());

    // Ending the co-ownership takes the other club's contract out, from three contracts to two,
    // and clears the co-owned flag on the one with the given club. The pointer to the removed
    // contract is not used after this.
    list.RemoveCoOwnership(&home);
    ASSERT_EQ(2u, list.GetCount());
    EXPECT_FALSE(main->IsCoOwned());
    EXPECT_EQ(nullptr, list.FindOtherClubContract(&home));

    list.RemoveNationContract();
    list.RemoveClubContract(&home);
    EXPECT_EQ(0u, list.GetCount());
}

} // namespace
