#ifndef VEX_CORE_SHORTDATE_H
#define VEX_CORE_SHORTDATE_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <wx/datetime.h>

#include <cstdint>

// A calendar date as the database stores it: a day of the year counted from
// 0 and a year. Day 0 of 1900 is the null date, "not set".
//
// Values come straight from files and from month arithmetic that does not
// carry into the year, so a day may lie outside its year. Such a date is
// kept and written back as it is, but it never becomes a wxDateTime: it
// converts to an invalid one (IsValid answers false).
class ShortDate : public Streamable
{
    VEX_DECLARE_POOLED(ShortDate)

public:
    static constexpr int16_t kNullDay = 0;
    static constexpr uint16_t kNullYear = 1900;
    static constexpr int16_t kStartDay = 181; // 1 July 2007
    static constexpr uint16_t kStartYear = 2007;

    ShortDate() = default;
    ShortDate(int16_t day, uint16_t year) : m_day(day), m_year(year) {}
    ShortDate(const ShortDate& other) = default;
    explicit ShortDate(const wxDateTime& time) { SetFromDateTime(time); }
    ~ShortDate() override;

    ShortDate& operator=(const ShortDate& other)
    {
        m_day = other.m_day;
        m_year = other.m_year;
        return *this;
    }

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    int16_t GetDay() const { return m_day; }
    uint16_t GetYear() const { return m_year; }

    bool operator==(const ShortDate& other) const { return m_day == other.m_day && m_year == other.m_year; }
    bool operator!=(const ShortDate& other) const { return !(*this == other); }
    bool operator<(const ShortDate& other) const
    {
        return m_year != other.m_year ? m_year < other.m_year : m_day < other.m_day;
    }
    bool operator>(const ShortDate& other) const { return other < *this; }
    bool operator<=(const ShortDate& other) const { return !(other < *this); }
    bool operator>=(const ShortDate& other) const { return !(*this < other); }

    bool IsNull() const { return m_day == kNullDay && m_year == kNullYear; }
    static const ShortDate& GetNullDate();

    void SetToStartDate()
    {
        m_day = kStartDay;
        m_year = kStartYear;
    }
    void AddYears(int years) { m_year = static_cast<uint16_t>(m_year + years); }
    // Months of 30.5 days added to the day; the year is not carried.
    void AddMonths(int16_t months);

    // True when the day lies in its year (day -1 counts as 1 January), so
    // that the date has a calendar form.
    bool IsValid() const;

    // Three-way order for sorting: valid dates by their order above, every
    // invalid date after all valid ones and equal to the other invalid ones.
    static int Compare(const ShortDate& left, const ShortDate& right);

    // Midnight, local time, of the date; an invalid wxDateTime when the day
    // does not lie in its year.
    wxDateTime GetDateTime() const { return ToDateTime(); }
    wxDateTime ToDateTime() const;
    // An invalid time gives the null date.
    void SetFromDateTime(const wxDateTime& time);

    // An obsolete date field that must hold the null date.
    static bool ReadExpectedNull(BufferedDataInputStream& stream);
    // An obsolete block of a team: a null date, int32 -1, int8 0, int8 0,
    // int32 -1, int8 -1, int8 -1.
    static bool ReadExpectedObsoleteBlock(BufferedDataInputStream& stream);

    static int DaysInYear(uint16_t year);

private:
    int16_t m_day = kNullDay;
    uint16_t m_year = kNullYear;
};

#endif
