/*
 * Defines one entry of a nation's qualification history, which passes from Read to Write
 * unchanged.
 */
#ifndef VEX_WORLD_QUALIFICATIONHISTORY_H
#define VEX_WORLD_QUALIFICATIONHISTORY_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <cstdint>

// One entry of a nation's qualification history: values the editor keeps
// unchanged.
class QualificationHistory : public Streamable
{
    VEX_DECLARE_POOLED(QualificationHistory)

public:
    QualificationHistory() = default;
    ~QualificationHistory() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    uint16_t GetValue() const { return m_value16; }

private:
    uint16_t m_value16 = 0;
    // Neither byte has an accessor; they are held so that Write can put back what Read found.
    int8_t m_byte1 = 0;
    int8_t m_byte2 = 0;
};

#endif
