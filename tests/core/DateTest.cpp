/*
 * Pins down how dates count, compare and look on file. A ShortDate is a signed 16-bit day, counted
 * from 0 at 1 January, and an unsigned 16-bit year; a Date puts one extra byte before them. Tables
 * of cases drive the arithmetic and the calendar conversion, while the file tests go through byte
 * vectors, with ReadOf reading them and WriteBytes giving them back. Days outside the year can be
 * held and stored, and only validity, conversion and sorting treat them apart.
 */
#include "core/BufferedDataInputStream.h"
#include "core/Date.h"
#include "core/ShortDate.h"
#include "support/StreamHelpers.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Reads value from bytes; answers the read's result and whether every byte
// was consumed.
bool ReadOf(Streamable& value, const Bytes& bytes, bool* consumedAll = nullptr)
{
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    BufferedDataInputStream in(memory);
    in.SetDataVersion(1143);
    const bool ok = value.Read(in);
    // Asked after the read, so that a reader which succeeds but takes too few bytes is noticed as
    // well.
    if (consumedAll != nullptr)
        *consumedAll = in.AtEnd();
    return ok;
}

} // namespace

TEST(ShortDate, NullAndStartDate)
{
    ShortDate date;
    EXPECT_TRUE(date.IsNull());
    EXPECT_EQ(date, ShortDate::GetNullDate());
    date.SetToStartDate();
    EXPECT_FALSE(date.IsNull());
    // January to June 2007 have 31 + 28 + 31 + 30 + 31 + 30 = 181 days, so day 181 counted from 0
    // is 1 July.
    EXPECT_EQ(date.GetDay(), 181);
    EXPECT_EQ(date.GetYear(), 2007);
    const wxDateTime time = date.GetDateTime();
    ASSERT_TRUE(time.IsValid());
    EXPECT_EQ(time.GetDay(), 1);
    EXPECT_EQ(time.GetMonth(), wxDateTime::Jul);
    EXPECT_EQ(time.GetYear(), 2007);
    EXPECT_EQ(time.GetHour(), 0);
    // Day 0 alone does not make a date null: it is 1 January in other years, and the null date is
    // day 0 of 1900.
    EXPECT_FALSE(ShortDate(0, 2008).IsNull());
}

TEST(ShortDate, MonthArithmeticCutsTowardZeroAndKeepsTheYear)
{
    struct Case {
        int16_t day;
        int16_t months;
        int16_t expected;
    };
    // A month counts as 30.5 days and the product is cut toward zero before it is added: 3 months
    // are 91 days, so 300 becomes 391, and -3 months are -91, so 5 becomes -86. The result is not
    // carried into the next year.
    const Case cases[] = {
        {181, 1, 211}, {10, -1, -20}, {181, 6, 364}, {300, 3, 391}, {0, 0, 0}, {5, -3, -86},
        // The day field wraps as a 16-bit value rather than overflowing.
        {32000, 100, static_cast<int16_t>(32000 + 3050 - 65536)},
    };
    for (const Case& c : cases) {
        ShortDate date(c.day, 2007);
        date.AddMonths(c.months);
        EXPECT_EQ(date.GetDay(), c.expected) << c.day << " + " << c.months;
        EXPECT_EQ(date.GetYear(), 2007);
    }
    ShortDate date(12, 2007);
    date.AddYears(3);
    EXPECT_EQ(date, ShortDate(12, 2010));
}

TEST(ShortDate, CalendarForm)
{
    struct Case {
        int16_t day;
        uint16_t year;
        bool valid;
        int mday;
        wxDateTime::Month month;
    };
    // Day 365 exists only in leap years, so it is valid in 2008 and 2000 but not in 2007 or 1900.
    // Day 59 is 29 February in a leap year and 1 March otherwise. Day -1 is accepted and read as 1
    // January, while -2 is refused.
    const Case cases[] = {
        {365, 2007, false, 0, wxDateTime::Jan}, {365, 2008, true, 31, wxDateTime::Dec},
        {364, 2007, true, 31, wxDateTime::Dec}, {0, 1900, true, 1, wxDateTime::Jan},
        {-1, 2007, true, 1, wxDateTime::Jan},   {-2, 2007, false, 0, wxDateTime::Jan},
        {59, 2008, true, 29, wxDateTime::Feb},  {59, 2007, true, 1, wxDateTime::Mar},
        {391, 2007, false, 0, wxDateTime::Jan}, {365, 2000, true, 31, wxDateTime::Dec},
        {365, 1900, false, 0, wxDateTime::Jan},
    };
    for (const Case& c : cases) {
        const ShortDate date(c.day, c.year);
        EXPECT_EQ(date.IsValid(), c.valid) << c.day << "/" << c.year;
        const wxDateTime time = date.ToDateTime();
        ASSERT_EQ(time.IsValid(), c.valid) << c.day << "/" << c.year;
        // An invalid wxDateTime has no day, month or year to ask for.
        if (!c.valid)
            continue;
        EXPECT_EQ(time.GetDay(), c.mday) << c.day << "/" << c.year;
        EXPECT_EQ(time.GetMonth(), c.month) << c.day << "/" << c.year;
        EXPECT_EQ(time.GetYear(), c.year);
    }
}

TEST(ShortDate, FromDateTime)
{
    const ShortDate date(wxDateTime(31, wxDateTime::Dec, 2008));
    // 31 December 2008 is the 366th day of a leap year, hence 365 when counted from 0.
    EXPECT_EQ(date, ShortDate(365, 2008));
    EXPECT_EQ(ShortDate(ShortDate(181, 2007).GetDateTime()), ShortDate(181, 2007));
    EXPECT_TRUE(ShortDate(wxDateTime()).IsNull());
}

TEST(ShortDate, Ordering)
{
    // The year decides before the day, so the last day of 2006 is less than the first of 2007.
    // Within a year the days compare signed, which puts -5 before 3.
    EXPECT_LT(ShortDate(364, 2006), ShortDate(0, 2007));
    EXPECT_LT(ShortDate(-5, 2007), ShortDate(3, 2007));
    EXPECT_GT(ShortDate(0, 60000), ShortDate(300, 2007)); // years compare unsigned
    EXPECT_LE(ShortDate(3, 2007), ShortDate(3, 2007));
    EXPECT_GE(ShortDate(3, 2007), ShortDate(3, 2007));
    EXPECT_NE(ShortDate(3, 2007), ShortDate(4, 2007));
}

TEST(ShortDate, SortOrderPutsInvalidDatesLast)
{
    const ShortDate valid(364, 2007);
    const ShortDate later(0, 2100);
    // 2007 has no day 365, so this date sorts after one in 2100 although its year is earlier. Two
    // invalid dates tie whatever their day and year, as 365/2007 and 900/1950 do below.
    const ShortDate pastEnd(365, 2007);
    const ShortDate farPastEnd(900, 1950);
    EXPECT_EQ(ShortDate::Compare(valid, later), -1);
    EXPECT_EQ(ShortDate::Compare(later, valid), 1);
    EXPECT_EQ(ShortDate::Compare(valid, valid), 0);
    EXPECT_EQ(ShortDate::Compare(later, pastEnd), -1);
    EXPECT_EQ(ShortDate::Compare(pastEnd, later), 1);
    EXPECT_EQ(ShortDate::Compare(pastEnd, farPastEnd), 0);
}

TEST(ShortDate, OnFile)
{
    ShortDate date(181, 2007);
    // The day comes first and each field has its low byte first: 181 is 0x00B5 and 2007 is 0x07D7.
    EXPECT_EQ(WriteBytes(date), (Bytes{0xB5, 0x00, 0xD7, 0x07}));

    ShortDate read;
    bool consumed = false;
    // The day is read as signed, so 0xFFFF gives -1 and not 65535.
    EXPECT_TRUE(ReadOf(read, {0xFF, 0xFF, 0x6C, 0x07}, &consumed));
    EXPECT_TRUE(consumed);
    EXPECT_EQ(read, ShortDate(-1, 1900));

    ShortDate truncated;
    EXPECT_FALSE(ReadOf(truncated, {0xB5, 0x00, 0xD7}));
}

TEST(ShortDate, ExpectedNullReaders)
{
    struct Case {
        Bytes bytes;
        bool expected;
    };
    // The expected bytes are day 0 and year 1900 (0x076C). One changed bit in the day or the year
    // is refused, and so is an input that ends early.
    const Case nullCases[] = {
        {{0x00, 0x00, 0x6C, 0x07}, true},
        {{0x01, 0x00, 0x6C, 0x07}, false},
        {{0x00, 0x00, 0x6D, 0x07}, false},
        {{0x00, 0x00, 0x6C}, false},
    };
    for (const Case& c : nullCases) {
        wxMemoryInputStream memory(c.bytes.data(), c.bytes.size());
        BufferedDataInputStream in(memory);
        EXPECT_EQ(ShortDate::ReadExpectedNull(in), c.expected);
    }

    const Bytes block = {0x00, 0x00, 0x6C, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    {
        wxMemoryInputStream memory(block.data(), block.size());
        BufferedDataInputStream in(memory);
        EXPECT_TRUE(ShortDate::ReadExpectedObsoleteBlock(in));
        EXPECT_TRUE(in.AtEnd());
    }
    // Flips the lowest bit of one byte at a time, so that no byte of the block can go unchecked by
    // the reader.
    for (size_t i = 0; i < block.size(); ++i) {
        Bytes changed = block;
        changed[i] ^= 0x01;
        wxMemoryInputStream memory(changed.data(), changed.size());
        BufferedDataInputStream in(memory);
        EXPECT_FALSE(ShortDate::ReadExpectedObsoleteBlock(in)) << "byte " << i;
    }
    {
        wxMemoryInputStream memory(block.data(), block.size() - 1);
        BufferedDataInputStream in(memory);
        EXPECT_FALSE(ShortDate::ReadExpectedObsoleteBlock(in));
    }
}

TEST(Date, ExtraByteLeadsOnFile)
{
    Date date;
    bool consumed = false;
    ASSERT_TRUE(ReadOf(date, {0x07, 0xB5, 0x00, 0xD7, 0x07}, &consumed));
    EXPECT_TRUE(consumed);
    EXPECT_EQ(date.GetExtraByte(), 7);
    // This compares the day and year only; the extra byte is checked by itself above and again in
    // the written bytes.
    EXPECT_EQ(date, ShortDate(181, 2007));
    EXPECT_EQ(WriteBytes(date), (Bytes{0x07, 0xB5, 0x00, 0xD7, 0x07}));

    Date made(ShortDate(181, 2007));
    EXPECT_EQ(WriteBytes(made), (Bytes{0x00, 0xB5, 0x00, 0xD7, 0x07}));

    Date fresh;
    EXPECT_TRUE(fresh.IsNull());
    EXPECT_EQ(WriteBytes(fresh), (Bytes{0x00, 0x00, 0x00, 0x6C, 0x07}));

    Date truncated;
    EXPECT_FALSE(ReadOf(truncated, {0x07, 0xB5, 0x00, 0xD7}));
}

TEST(Date, DeletedThroughBaseReturnsToItsPool)
{
    // The deletion goes through a ShortDate pointer, yet the memory must return to the pool of
    // Date. The count is taken after the allocation, so Dates alive elsewhere do not disturb the
    // difference of one.
    ShortDate* date = new Date(ShortDate(3, 2007));
    const int32_t used = Date::GetPool().GetUsedCount();
    delete date;
    EXPECT_EQ(Date::GetPool().GetUsedCount(), used - 1);
}
