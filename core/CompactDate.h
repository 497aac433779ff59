#ifndef VEX_CORE_COMPACTDATE_H
#define VEX_CORE_COMPACTDATE_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/ShortDate.h"

#include <cstdint>

// A ShortDate kept inside a record in its four bytes on file. A ShortDate
// member costs sixteen (its virtual table and padding), which many records
// of a full-size database pay several times over; a record holds this
// instead and hands out ShortDate values.
class CompactDate
{
public:
    CompactDate() = default;
    CompactDate(const ShortDate& date) : m_day(date.GetDay()), m_year(date.GetYear()) {}

    CompactDate& operator=(const ShortDate& date)
    {
        m_day = date.GetDay();
        m_year = date.GetYear();
        return *this;
    }

    ShortDate Get() const { return ShortDate(m_day, m_year); }
    operator ShortDate() const { return Get(); }

    bool IsNull() const { return m_day == ShortDate::kNullDay && m_year == ShortDate::kNullYear; }

    // The stored form of ShortDate: int16 day, u16 year.
    bool Read(BufferedDataInputStream& stream) { return stream.ReadInt16(m_day) && stream.ReadUInt16(m_year); }
    bool Write(BufferedDataOutputStream& stream) const
    {
        return stream.WriteInt16(m_day) && stream.WriteUInt16(m_year);
    }

private:
    int16_t m_day = ShortDate::kNullDay;
    uint16_t m_year = ShortDate::kNullYear;
};

#endif
