#ifndef VEX_CORE_PACKEDDATE_H
#define VEX_CORE_PACKEDDATE_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/ShortDate.h"

#include <cstdint>

// A ShortDate's value in its four bytes. ShortDate is a Streamable and so
// carries a virtual table pointer; records held by the hundred thousand keep
// their dates in this form and hand out ShortDate values. It reads and
// writes exactly what a ShortDate does: int16 day, uint16 year.
class PackedDate
{
public:
    PackedDate() = default;
    PackedDate(const ShortDate& date) : m_day(date.GetDay()), m_year(date.GetYear()) {}

    PackedDate& operator=(const ShortDate& date)
    {
        m_day = date.GetDay();
        m_year = date.GetYear();
        return *this;
    }

    operator ShortDate() const { return ShortDate(m_day, m_year); }
    ShortDate Get() const { return ShortDate(m_day, m_year); }

    int16_t GetDay() const { return m_day; }
    uint16_t GetYear() const { return m_year; }
    bool IsNull() const { return m_day == ShortDate::kNullDay && m_year == ShortDate::kNullYear; }

    bool Read(BufferedDataInputStream& stream) { return stream.ReadInt16(m_day) && stream.ReadUInt16(m_year); }
    bool Write(BufferedDataOutputStream& stream) const { return stream.WriteInt16(m_day) && stream.WriteUInt16(m_year); }

private:
    int16_t m_day = ShortDate::kNullDay;
    uint16_t m_year = ShortDate::kNullYear;
};

#endif
