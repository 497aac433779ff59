#ifndef VEX_CORE_COLOURPAIR_H
#define VEX_CORE_COLOURPAIR_H

#include "core/Colour.h"
#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <cstdint>

// The colours of one kit or colour set and the number of its kit design.
// The fourth and fifth colours are stored from data version 1106 on; an
// older file leaves them as they were.
class ColourPair : public Streamable
{
    VEX_DECLARE_POOLED(ColourPair)

public:
    static constexpr uint16_t kWhite = 0x7FFF;
    static constexpr uint16_t kFirstVersionWithExtraColours = 1106;

    ColourPair() = default;
    ColourPair(const ColourPair& other) = default;
    ~ColourPair() override;

    ColourPair& operator=(const ColourPair& other) = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    Colour& GetForeground() { return m_foreground; }
    Colour& GetBackground() { return m_background; }
    Colour& GetTrim() { return m_trim; }
    const Colour& GetForeground() const { return m_foreground; }
    const Colour& GetBackground() const { return m_background; }
    const Colour& GetTrim() const { return m_trim; }
    const Colour& GetFourth() const { return m_fourth; }
    const Colour& GetFifth() const { return m_fifth; }

    void SetForeground(const Colour& colour) { m_foreground = colour; }
    void SetBackground(const Colour& colour) { m_background = colour; }
    void SetTrim(const Colour& colour) { m_trim = colour; }

    int8_t GetKitDesign() const { return m_kitDesign; }
    void SetKitDesign(int8_t design) { m_kitDesign = design; }

private:
    Colour m_foreground{kWhite};
    Colour m_background;
    Colour m_trim{kWhite};
    Colour m_fourth;
    Colour m_fifth;
    int8_t m_kitDesign = 1;
};

#endif
