/*
 * Covers the way of a date to text and back. Formatting follows the current locale's order but
 * writes the year whole, which rests on a function that rewrites the locale's pattern. Parsing
 * takes such a pattern and reads day, month and year in its order, or refuses and leaves the date
 * alone. The last test joins the two, so a change to the patterns one side writes must be matched
 * by what the other can read.
 */
#include "core/LocaleDate.h"
#include "core/ShortDate.h"

#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

wxString Shown(const wxDateTime& date)
{
    // Starts with old text, so that a format call which leaves its output alone for an invalid
    // date is caught.
    wxString text = wxS("stale");
    FormatShortDate(date, text);
    return text;
}

} // namespace

// Each locale's own order, and always the whole year: 1900 (the null date's
// year) and 2000 must not both read "00".
TEST(LocaleDate, FormatShortDateWritesTheLocalesOrderWithTheWholeYear)
{
    struct Case
    {
        std::string locale;
        std::vector<std::pair<wxDateTime, const char*>> dates;
    };
    // A minute before midnight: the time of day must not move the date on to 1 July.
    const wxDateTime lateEvening(30, wxDateTime::Jun, 2007, 23, 59);
    const wxDateTime nullDay = ShortDate::GetNullDate().GetDateTime();
    const wxDateTime millennium(1, wxDateTime::Jan, 2000);
    const wxDateTime farOff(31, wxDateTime::Dec, 2099);
    const std::vector<Case> cases = {
        {"C", {{lateEvening, "06/30/2007"}, {nullDay, "01/01/1900"}, {millennium, "01/01/2000"}, {farOff, "12/31/2099"}}},
        {"en_US.UTF-8", {{lateEvening, "06/30/2007"}, {nullDay, "01/01/1900"}}},
        {"en_GB.UTF-8", {{lateEvening, "30/06/2007"}, {nullDay, "01/01/1900"}, {farOff, "31/12/2099"}}},
    };
    std::string missing;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        ScopedLocale locale(c.locale);
        // A locale the machine lacks is noted and the rest still run; the skip comes after the
        // loop, so it hides no check that could be made.
        if (!locale.IsActive()) {
            missing += " " + c.locale;
            continue;
        }
        for (const auto& [date, text] : c.dates)
            EXPECT_EQ(Shown(date), wxString::FromUTF8(text));
        EXPECT_EQ(Shown(wxDateTime()), wxString()) << "an invalid date shows as nothing";
    }
    if (!missing.empty())
        GTEST_SKIP() << "locales that could not be built:" << missing;
}

// A year directly after its century, as in %OC%Oy, becomes one %Y and the century goes, or it
// would be shown twice; with text between them, as in %C-%y, the century stays. %D is spelled out
// to reach its year, %Ey is left as it is, and %%y is a percent sign followed by a plain y.
TEST(LocaleDate, FullYearDatePatternMakesEveryTwoDigitYearWhole)
{
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> cases = {
        {L"%m/%d/%y", L"%m/%d/%Y"},
        {L"%d.%m.%Y", L"%d.%m.%Y"},
        {L"%-d/%-m/%y", L"%-d/%-m/%Y"},
        {L"%D", L"%m/%d/%Y"},
        {L"%Oy/%Om/%Od", L"%Y/%Om/%Od"},
        {L"%OC%Oy %b %Od %A", L"%Y %b %Od %A"},
        {L"%C-%y", L"%C-%Y"},
        {L"%d/%m/%Ey", L"%d/%m/%Ey"},
        {L"%%y %y%%", L"%%y %Y%%"},
        {L"%Y\uB144 %m\uC6D4 %d\uC77C", L"%Y\uB144 %m\uC6D4 %d\uC77C"},
        {L"%d/%m/%y %", L"%d/%m/%Y %"},
        {L"", L""},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(FullYearDatePattern(pattern), wxString(expected)) << wxString(pattern).utf8_str();
}

TEST(LocaleDate, ParseDateReadsThreeNumbersInThePatternsOrder)
{
    struct Case
    {
        const wchar_t* pattern;
        const wchar_t* text;
        int day; // 0: not read
        int month;
        int year;
    };
    // The first two rows give the same text, 03/02/2009, to two patterns: month first reads 2
    // March, day first reads 3 February. A year is taken as written, so 9 is the year 9 and not
    // 2009.
    const std::vector<Case> cases = {
        {L"%m/%d/%Y", L"03/02/2009", 2, 3, 2009},
        {L"%d/%m/%Y", L"03/02/2009", 3, 2, 2009},
        {L"%-d.%-m.%Y", L"2.3.2009", 2, 3, 2009},
        {L"%Y-%m-%d", L" 2009-3-2 ", 2, 3, 2009},
        {L"%Y\uB144 %m\uC6D4 %d\uC77C", L"2009\uB144 03\uC6D4 02\uC77C", 2, 3, 2009},
        {L"%a %e.%m.%Y", L"Mon  2.03.2009", 2, 3, 2009},
        {L"%m/%d/%Y", L"1/1/1900", 1, 1, 1900},
        {L"%m/%d/%Y", L"02/29/2008", 29, 2, 2008},
        {L"%m/%d/%Y", L"3/2/9", 2, 3, 9},
        // Not a date, or not all of one.
        {L"%m/%d/%Y", L"02/29/2007", 0, 0, 0},
        {L"%m/%d/%Y", L"13/02/2009", 0, 0, 0},
        {L"%m/%d/%Y", L"00/02/2009", 0, 0, 0},
        {L"%m/%d/%Y", L"03/00/2009", 0, 0, 0},
        {L"%m/%d/%Y", L"03/02/0", 0, 0, 0},
        {L"%m/%d/%Y", L"03/02/20090", 0, 0, 0},
        {L"%m/%d/%Y", L"003/02/2009", 0, 0, 0},
        {L"%m/%d/%Y", L"03/02/", 0, 0, 0},
        {L"%m/%d/%Y", L"03/02/2009/1", 0, 0, 0},
        {L"%m/%d/%Y", L"", 0, 0, 0},
        {L"%m/%d/%Y", L"99999999999999999999/1/2009", 0, 0, 0},
        // Patterns a reader of three numbers cannot follow.
        {L"%d %b, %Y", L"02 3, 2009", 0, 0, 0},
        {L"%d/%m/%Ey", L"02/03/2552", 0, 0, 0},
        {L"%d/%d/%Y", L"02/03/2009", 0, 0, 0},
        {L"%d/%m", L"02/03/2009", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.pattern).utf8_str() + std::string(" / ") + wxString(c.text).utf8_str().data());
        // A valid date that is no case's answer, so a refused text can be seen to have left it
        // unchanged.
        const wxDateTime before(1, wxDateTime::Jan, 2001);
        wxDateTime date = before;
        const bool read = ParseDate(c.text, c.pattern, date);
        EXPECT_EQ(read, c.day != 0);
        if (c.day == 0) {
            EXPECT_TRUE(date.IsSameDate(before)) << "untouched";
            continue;
        }
        EXPECT_EQ(date.GetDay(), c.day);
        // wxDateTime counts months from zero, so March is 2 and needs one added to match the
        // table.
        EXPECT_EQ(static_cast<int>(date.GetMonth()) + 1, c.month);
        EXPECT_EQ(date.GetYear(), c.year);
        EXPECT_EQ(date.GetHour(), 0);
    }
}

// What the lists show, the picker reads back: the round trip in each
// locale keeps the date, the null date's year among them.
TEST(LocaleDate, AShownDateReadsBackAsTheSameDate)
{
    for (const char* name : { "C", "en_GB.UTF-8" }) {
        SCOPED_TRACE(name);
        ScopedLocale locale(name);
        // GTEST_SKIP leaves the test at once, so "C" comes first and is checked before a locale
        // that may be missing.
        if (!locale.IsActive())
            GTEST_SKIP() << name << " could not be built";
        for (const ShortDate& date : { ShortDate::GetNullDate(), ShortDate(59, 2008), ShortDate(364, 2099) }) {
            wxDateTime read;
            // Text and pattern must both be made while the same locale is active, or their orders
            // could differ and day and month change places.
            ASSERT_TRUE(ParseDate(Shown(date.GetDateTime()), ShortDatePattern(), read));
            EXPECT_EQ(ShortDate(read), date);
        }
    }
}
