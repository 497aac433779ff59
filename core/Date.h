#ifndef VEX_CORE_DATE_H
#define VEX_CORE_DATE_H

#include "core/PoolAllocator.h"
#include "core/ShortDate.h"

#include <cstdint>

// A ShortDate with one more byte in front of it on file. Nothing interprets
// the byte; a date read keeps it and a date made here writes 0.
class Date : public ShortDate
{
    VEX_DECLARE_POOLED(Date)

public:
    Date() = default;
    Date(const ShortDate& date) : ShortDate(date) {}
    Date(const Date& other) = default;
    ~Date() override;

    Date& operator=(const Date& other) = default;
    Date& operator=(const ShortDate& other)
    {
        ShortDate::operator=(other);
        return *this;
    }

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    uint8_t GetExtraByte() const { return m_extra; }

private:
    uint8_t m_extra = 0;
};

#endif
