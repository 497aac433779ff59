#include "core/ShortDate.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

#include <wx/time.h>

#include <cmath>

VEX_IMPLEMENT_POOLED(ShortDate, 1024)

ShortDate::~ShortDate() = default;

const ShortDate& ShortDate::GetNullDate()
{
    static const ShortDate nullDate;
    return nullDate;
}

bool ShortDate::Read(BufferedDataInputStream& stream)
{
    return stream.ReadInt16(m_day) && stream.ReadUInt16(m_year);
}

bool ShortDate::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteInt16(m_day) && stream.WriteUInt16(m_year);
}

void ShortDate::AddMonths(int16_t months)
{
    // The product stays far inside int32, so the cut toward zero is exact;
    // a day beyond int16 wraps as the stored field always has.
    const double day = static_cast<double>(m_day) + static_cast<double>(months) * 30.5;
    m_day = static_cast<int16_t>(static_cast<int32_t>(std::trunc(day)));
}

int ShortDate::DaysInYear(uint16_t year)
{
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 366 : 365;
}

bool ShortDate::IsValid() const
{
    return m_day >= -1 && m_day < DaysInYear(m_year);
}

int ShortDate::Compare(const ShortDate& left, const ShortDate& right)
{
    const bool leftValid = left.IsValid();
    const bool rightValid = right.IsValid();
    if (!leftValid || !rightValid)
        return leftValid == rightValid ? 0 : (leftValid ? -1 : 1);
    if (left < right)
        return -1;
    return right < left ? 1 : 0;
}

wxDateTime ShortDate::ToDateTime() const
{
    if (!IsValid())
        return wxDateTime();
    // A date outside 1970-2037 asks the toolkit for the time zone, which it
    // looks up on first use into statics no lock guards: sort workers fetch
    // dates on several threads at once. The first conversion anywhere makes
    // the look-up, under the guard of this static.
    static const int settledTimeZone = wxGetTimeZone();
    static_cast<void>(settledTimeZone);
    // Walk the months ourselves: wxDateTime asserts on a day outside the
    // year, and the check above already knows the year's length.
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int day = m_day < 0 ? 0 : m_day;
    const bool leap = DaysInYear(m_year) == 366;
    int month = 0;
    for (; month < 11; ++month) {
        const int length = kMonthDays[month] + (month == 1 && leap ? 1 : 0);
        if (day < length)
            break;
        day -= length;
    }
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day + 1), static_cast<wxDateTime::Month>(month),
                      static_cast<int>(m_year));
}

void ShortDate::SetFromDateTime(const wxDateTime& time)
{
    if (!time.IsValid()) {
        *this = GetNullDate();
        return;
    }
    m_day = static_cast<int16_t>(time.GetDayOfYear(wxDateTime::Local) - 1);
    m_year = static_cast<uint16_t>(time.GetYear(wxDateTime::Local));
}

bool ShortDate::ReadExpectedNull(BufferedDataInputStream& stream)
{
    uint16_t day = 0;
    uint16_t year = 0;
    if (!stream.ReadUInt16(day) || !stream.ReadUInt16(year))
        return false;
    return day == static_cast<uint16_t>(kNullDay) && year == kNullYear;
}

bool ShortDate::ReadExpectedObsoleteBlock(BufferedDataInputStream& stream)
{
    return ReadExpectedNull(stream) && stream.ReadExpectedInt32(-1, true) && stream.ReadExpectedInt8(0, true) &&
           stream.ReadExpectedInt8(0, true) && stream.ReadExpectedInt32(-1, true) &&
           stream.ReadExpectedInt8(-1, true) && stream.ReadExpectedInt8(-1, true);
}
