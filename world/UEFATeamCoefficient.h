#ifndef VEX_WORLD_UEFATEAMCOEFFICIENT_H
#define VEX_WORLD_UEFATEAMCOEFFICIENT_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"
#include "world/UEFATeamYearCoefficient.h"
#include "world/UEFATeamYearCoefficients.h"

#include <cstddef>
#include <cstdint>

// A club's continental coefficient: the seasons in thousandths and their
// total. The total is always derived from the seasons; the one on file is
// only carried to the reader, which recomputes it.
class UEFATeamCoefficient : public Streamable
{
    VEX_DECLARE_POOLED(UEFATeamCoefficient)
public:
    UEFATeamCoefficient() = default;
    ~UEFATeamCoefficient() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    size_t GetSeasonCount() const { return m_seasons.GetCount(); }
    // The season's coefficient; 0 for a season the list does not hold.
    float GetYearCoefficient(size_t season) const;
    // Stores the value in thousandths (clamped to 0 .. 2^32-1, cut toward
    // zero), growing the list up to the season, and recomputes the total.
    // False, changing nothing, for a season beyond the byte-counted list.
    bool SetYearCoefficient(size_t season, float value);
    float GetTotal() const { return static_cast<float>(m_sum) / 1000.0f; }
    // The total as the last read or change left it.
    float GetStoredTotal() const { return m_total; }
    uint32_t GetSum() const { return m_sum; }

    uint32_t GetExtraSeason() const { return m_extraSeason.GetValue(); }

private:
    void Recompute();

    float m_total = 0.0f;
    UEFATeamYearCoefficients m_seasons;
    UEFATeamYearCoefficient m_extraSeason;
    uint32_t m_sum = 0;
};

#endif
