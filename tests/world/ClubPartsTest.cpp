/*
 * Builds record bodies byte by byte for the smaller parts of a club, reads them into fresh objects
 * and checks the values, the refusals and the bytes written back. ByteBuilder lays out the fields
 * a data version has, ReadsExactly runs Read under that version, and WriteBytes collects what
 * Write gives. Reading follows the version, while writing gives the newest layout whatever was
 * read, so cases on both sides of a version border can share one expected output. Bodies that must
 * be refused go straight to Read through a MemoryDataInput.
 */
#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "support/ByteBuilder.h"
#include "support/MemoryDataInput.h"
#include "support/StreamHelpers.h"
#include "world/AlternativeStadium.h"
#include "world/AveragePoints.h"
#include "world/ClubDebt.h"
#include "world/ClubHistory.h"
#include "world/ClubLink.h"
#include "world/ClubRecord.h"
#include "world/NextSalePercentageInfo.h"
#include "world/OtherIncome.h"
#include "world/StartingPlayerRecordInfo.h"
#include "world/TeamKitForYear.h"
#include "world/TransferInfoList.h"
#include "world/UEFATeamCoefficient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// Four bytes, 0 and then 1900, make the null date. Returning the builder lets calls be chained or
// nested.
ByteBuilder& NullDate(ByteBuilder& b)
{
    return b.I16(0).U16(1900);
}

// Each border only adds bytes: 25 at first, 4 more from 1017, 2 from 1030 and 4 from 1068, which
// makes 35. firstFifty lets a test spoil one of the two constant bytes without changing the
// length.
std::vector<uint8_t> LinkBody(uint16_t version, int8_t firstFifty = 50)
{
    ByteBuilder b;
    b.I32(2).U8(3).U32(0x145).I32(5).I16(10).U16(2001);
    NullDate(b).U32(1);
    if (version >= 1017)
        b.I32(0);
    if (version >= 1030)
        b.I8(firstFifty).I8(50);
    if (version >= 1068)
        NullDate(b);
    return b.Get();
}

} // namespace

TEST(ClubLinkBody, VersionsAndTheConstantFifties)
{
    struct Case
    {
        uint16_t version;
        size_t size;
    };
    for (const Case& c :
        { Case { 1016, 25 }, Case { 1029, 29 }, Case { 1030, 31 }, Case { 1067, 31 }, Case { 1068, 35 } }) {
        SCOPED_TRACE(c.version);
        const std::vector<uint8_t> bytes = LinkBody(c.version);
        ASSERT_EQ(bytes.size(), c.size);
        ClubLink link;
        ASSERT_TRUE(ReadsExactly(
            bytes, [&](BufferedDataInputStream& s) { return link.Read(s); }, c.version));
        EXPECT_TRUE(link.GetMoveFreely());
        EXPECT_TRUE(link.GetFirstOption());
        EXPECT_TRUE(link.GetSameBoard());
        EXPECT_TRUE(link.GetFinancialHelp());
        EXPECT_FALSE(link.GetGoOnLoan());
        // Fields an older body lacks must default to what LinkBody puts there (0, 50, 50 and the
        // null date), or the output would differ from the newest body.
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& s) { return link.Write(s); }), LinkBody(1143));
    }
    ClubLink bad;
    // The length is right for 1030, so the 49 alone makes Read fail.
    MemoryDataInput in(LinkBody(1030, 49), 1030);
    EXPECT_FALSE(bad.Read(in.Stream()));
    ClubLink flags;
    flags.SetPlayFriendlies(true);
    flags.SetMoveFreely(true);
    flags.SetMoveFreely(false);
    // Clearing one flag must leave the others alone: just the 0x08 of SetPlayFriendlies remains.
    EXPECT_EQ(flags.GetFlags(), 0x08u);
    EXPECT_EQ(flags.GetLinkType(), 3);
}

TEST(ClubRecordBody, FieldCountsByType)
{
    struct Case
    {
        int8_t type;
        int32_t count;
    };
    // What each type always writes, with nothing set.
    const Case cases[] = { { 1, 1 }, { 2, 1 }, { 3, 0 }, { 4, 0 }, { 5, 2 }, { 6, 2 }, { 7, 2 }, { 8, 3 },
        { 9, 3 }, { 10, 2 }, { 11, 2 }, { 12, 3 }, { 13, 3 }, { 14, 3 }, { 15, 3 }, { 16, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        ClubRecord record(nullptr, c.type);
        EXPECT_EQ(record.CountTaggedFields(), c.count);
        const auto bytes = WriteBytes([&](BufferedDataOutputStream& s) { return record.Write(s); });
        ClubRecord back;
        ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& s) { return back.Read(s); }));
        EXPECT_EQ(back.GetType(), c.type);
        // A record may write up to three fields and still be empty, because those fields hold
        // defaults. IsEmpty therefore can't be replaced by a test of the field count.
        EXPECT_TRUE(back.IsEmpty());
    }
    ClubRecord apps(nullptr, 1);
    apps.SetPersonName("A. Striker");
    apps.SetNumber(ClubRecord::kAppearances, 600);
    apps.SetNumber(ClubRecord::kCash, 5);
    // Appearances is the field type 1 writes anyway, so 600 changes its value and not the count;
    // the name and the cash add one each, 1 + 2 = 3.
    EXPECT_EQ(apps.CountTaggedFields(), 3);
    // "MostApps" with nothing set: type, count 1, then "apps" kind 1 value 0.
    ClubRecord empty(nullptr, 1);
    const auto bytes = WriteBytes([&](BufferedDataOutputStream& s) { return empty.Write(s); });
    ByteBuilder expected;
    // The unique ID closes the body and is asked of the record, since the test does not set it.
    expected.I32(-1).I8(1).I32(1).U32(0x61707073).U8(1).I32(0).I32(-1).I32(empty.GetUniqueID());
    EXPECT_EQ(bytes, expected.Get());
}

TEST(ClubRecordBody, TaggedFieldsAreJudgedByKindAndTag)
{
    // Builds a record with one tagged field, closed by the two numbers of the record base. The
    // kind decides the shape of the value, so a body whose kind is wrong for its tag is still well
    // formed, and its refusal comes from judging the two together. shortCount gives the two-byte
    // count of older files.
    auto body = [](int8_t type, uint32_t tag, uint8_t kind, bool shortCount = false) {
        ByteBuilder b;
        b.I32(-1).I8(type);
        if (shortCount)
            b.U16(1);
        else
            b.I32(1);
        b.U32(tag).U8(kind);
        if (kind == 6)
            b.Str(u"x");
        else if (kind == 13)
            b.U8(0).I16(3).U16(2000);
        else
            b.I32(42);
        return b.I32(0).I32(1).Get();
    };
    const uint32_t othc = 0x6F746863, cash = 0x63617368, stnm = 0x73746E6D, endt = 0x656E6474;
    ClubRecord other;
    ASSERT_TRUE(ReadsExactly(body(8, othc, 1), [&](BufferedDataInputStream& s) { return other.Read(s); }));
    const auto written = WriteBytes([&](BufferedDataOutputStream& s) { return other.Write(s); });
    // Written back as "otht", among the always-written fields of a win.
    const std::vector<uint8_t> otht = { 0x74, 0x68, 0x74, 0x6F };
    // Tags are stored low byte first, so "otht" (0x6F746874) is searched for as 74 68 74 6F. Its
    // place among the other fields is left open.
    EXPECT_NE(std::search(written.begin(), written.end(), otht.begin(), otht.end()), written.end());
    struct Case
    {
        int8_t type;
        uint32_t tag;
        uint8_t kind;
        bool ok;
    };
    // A tag accepts one of the kinds tried here: cash takes 1, stnm 6 and endt 13. The type has
    // bounds too: with the same cash field 16 and 17 are read, while 18 and -1 are refused.
    const Case cases[] = { { 1, cash, 1, true }, { 1, cash, 6, false }, { 1, cash, 2, false },
        { 1, stnm, 6, true }, { 1, stnm, 1, false }, { 12, endt, 13, true }, { 12, endt, 1, false },
        { 18, cash, 1, false }, { 17, cash, 1, true }, { 16, cash, 1, true }, { -1, cash, 1, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << " " << std::hex << c.tag << " " << int(c.kind));
        ClubRecord record;
        MemoryDataInput in(body(c.type, c.tag, c.kind), 1143);
        EXPECT_EQ(record.Read(in.Stream()), c.ok);
    }
    ClubRecord old;
    // Version 1110 still has the two-byte count. Read as four bytes, it would swallow the first
    // half of the tag.
    EXPECT_TRUE(ReadsExactly(
        body(1, cash, 1, true), [&](BufferedDataInputStream& s) { return old.Read(s); }, 1110));
    EXPECT_EQ(old.GetNumber(ClubRecord::kCash), 42);

    // A negative field count fails like every other negative 32-bit count,
    // even where the record base follows it and would read.
    for (int32_t count : {-1, INT32_MIN}) {
        ClubRecord negative;
        MemoryDataInput in(ByteBuilder().I32(-1).I8(1).I32(count).I32(0).I32(1).Get(), 1143);
        EXPECT_FALSE(negative.Read(in.Stream())) << count;
    }
}

TEST(TransferInfoBody, ItemsByTypeAndVersion)
{
    // check is the byte after the percentage and must be 79. The default gives a readable body,
    // and 80 is used below for one that must fail.
    auto nextSale = [](uint16_t version, int8_t check = 79) {
        ByteBuilder b;
        b.U16(1).U8(5).I32(-1).I32(-1).I8(20).I8(check);
        if (version >= 1134)
            b.I32(300);
        if (version >= 1135)
            b.I32(0).I8(0);
        return b.Get();
    };
    for (uint16_t version : { 1133, 1134, 1135 }) {
        TransferInfoList list;
        ASSERT_TRUE(ReadsExactly(
            nextSale(version), [&](BufferedDataInputStream& s) { return list.Read(s); }, version));
        // The cast is unchecked, so the type code 5 and the class named here must stay a pair.
        auto* item = static_cast<NextSalePercentageInfo*>(list.FindByType(5, 0));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetPercentage(), 20);
        EXPECT_EQ(item->GetNextSaleValue(), version >= 1134 ? 300 : 0);
    }
    TransferInfoList bad;
    MemoryDataInput eighty(nextSale(1143, 80), 1143);
    EXPECT_FALSE(bad.Read(eighty.Stream()));
    TransferInfoList unknown;
    // An unknown type has to fail the whole list, because nothing in the data tells how long its
    // item is.
    MemoryDataInput typeEight(ByteBuilder().U16(1).U8(8).I32(0).Get(), 1143);
    EXPECT_FALSE(unknown.Read(typeEight.Stream()));

    // Cup points: a count of -1 is an empty list, written back as 0.
    TransferInfoList cups;
    ASSERT_TRUE(ReadsExactly(
        ByteBuilder().U16(1).U8(16).I8(-1).Get(), [&](BufferedDataInputStream& s) { return cups.Read(s); }));
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& s) { return cups.Write(s); }),
        ByteBuilder().U16(1).U8(16).I8(0).Get());

    StartingPlayerRecordInfo starting;
    EXPECT_TRUE(starting.IsEmpty());
    starting.SetFirstPersonFirstName("Ann");
    EXPECT_FALSE(starting.IsEmpty());
    EXPECT_FALSE(starting.RefersToPerson(nullptr));
}

TEST(SmallParts, VersionGatesOfDebtsIncomesGroundsAndKits)
{
    struct Case
    {
        uint16_t version;
        int dates;
    };
    for (const Case& c : { Case { 1112, 0 }, Case { 1113, 1 }, Case { 1142, 1 }, Case { 1143, 2 } }) {
        ByteBuilder b;
        b.I32(-1).I32(900).U16(12).I32(-1).U8(2).I32(-1);
        // The dates stand before the record base, so a wrong version gate would shift everything
        // after them by four bytes.
        for (int i = 0; i < c.dates; ++i)
            b.I16(5).U16(2006);
        b.I32(-1).I32(8);
        ClubDebt debt;
        EXPECT_TRUE(ReadsExactly(
            b.Get(), [&](BufferedDataInputStream& s) { return debt.Read(s); }, c.version))
            << c.version;
        EXPECT_EQ(debt.GetAmount(), 900);
    }
    ClubDebt fresh;
    fresh.CreateNew();
    EXPECT_EQ(fresh.GetSource(), 1);
    EXPECT_EQ(fresh.GetWageBudget(), -1);
    EXPECT_TRUE(fresh.GetDate2().IsNull());

    for (uint16_t version : { 1125, 1126 }) {
        ByteBuilder b;
        b.I8(2);
        NullDate(NullDate(b)).Bool(true).Str(u"TV").I32(1000);
        if (version >= 1126)
            b.I16(0);
        OtherIncome income;
        EXPECT_TRUE(ReadsExactly(
            b.Get(), [&](BufferedDataInputStream& s) { return income.Read(s); }, version));
        // Both versions give 26 bytes, since Write adds the last two even when the 1125 body had
        // none.
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& s) { return income.Write(s); }).size(), 26u);
    }
    for (uint16_t version : { 1063, 1064 }) {
        ByteBuilder b;
        b.I32(1).I32(2).I32(99);
        if (version >= 1064)
            b.U16(0);
        AlternativeStadium ground;
        EXPECT_TRUE(ReadsExactly(
            b.Get(), [&](BufferedDataInputStream& s) { return ground.Read(s); }, version));
        // Three 32-bit numbers and the 16-bit one from 1064 make 12 + 2 = 14, also after reading
        // the 12-byte body of 1063.
        EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& s) { return ground.Write(s); }).size(), 14u);
    }
    // Kits by year: a kit of three colours before 1106, then the byte, the
    // flag and the year; the byte and competition from 1049.
    for (uint16_t version : { 1048, 1049 }) {
        ByteBuilder b;
        b.U16(0x7FFF).U16(0).U16(0x7FFF).I8(1).I8(0).Bool(true).U16(1999);
        if (version >= 1049)
            b.I8(0).I32(-1);
        TeamKitForYear kit;
        EXPECT_TRUE(ReadsExactly(
            b.Get(), [&](BufferedDataInputStream& s) { return kit.Read(s); }, version))
            << version;
        EXPECT_EQ(kit.GetYear(), 1999);
        // Null is reached in two ways: at 1048 the field is absent, and at 1049 it is stored as
        // -1.
        EXPECT_EQ(kit.GetCompetition(), nullptr);
    }
    AveragePoints points;
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& s) { return points.Write(s); }),
        ByteBuilder().I32(-1).I32(-1).U8(0).U8(0).I32(-1).I32(-1).Get());
    ClubHistory line;
    line.InitForTeam(nullptr);
    EXPECT_EQ(line.GetYear(), 2005);
}

TEST(Coefficients, StoredInThousandthsWithTheTotalRecomputed)
{
    // Total on file 99.0, seasons 1500 and 2500 thousandths, extra 700.
    const auto bytes = ByteBuilder().I8(0).I8(0).F32(99.0f).U32(700).U8(2).U32(1500).U32(2500).Get();
    UEFATeamCoefficient coefficient;
    ASSERT_TRUE(ReadsExactly(bytes, [&](BufferedDataInputStream& s) { return coefficient.Read(s); }));
    // 1500 + 2500 thousandths give 4.0. The 99.0 on file is dropped, and the extra 700 stays out
    // of the sum, which would otherwise be 4.7.
    EXPECT_EQ(coefficient.GetTotal(), 4.0f);
    EXPECT_EQ(coefficient.GetStoredTotal(), 4.0f);
    EXPECT_EQ(coefficient.GetYearCoefficient(1), 2.5f);
    EXPECT_EQ(coefficient.GetYearCoefficient(7), 0.0f);
    EXPECT_EQ(coefficient.GetExtraSeason(), 700u);
    const auto written = WriteBytes([&](BufferedDataOutputStream& s) { return coefficient.Write(s); });
    EXPECT_EQ(written, ByteBuilder().I8(0).I8(0).F32(4.0f).U32(700).U8(2).U32(1500).U32(2500).Get());
    UEFATeamCoefficient bad;
    MemoryDataInput in(ByteBuilder().I8(1).I8(0).F32(0).U32(0).U8(0).Get(), 1143);
    EXPECT_FALSE(bad.Read(in.Stream()));
    UEFATeamCoefficient big;
    EXPECT_TRUE(big.SetYearCoefficient(0, 5e9f));
    // 5e9 times 1000 does not fit in 32 bits, so the stored value stops at the largest unsigned
    // one instead of wrapping.
    EXPECT_EQ(big.GetSum(), 4294967295u);
}
