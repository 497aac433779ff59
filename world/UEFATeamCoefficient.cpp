#include "world/UEFATeamCoefficient.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/CountedForm.h"

#include <cmath>

VEX_IMPLEMENT_POOLED(UEFATeamYearCoefficient, 400)
VEX_IMPLEMENT_POOLED(UEFATeamYearCoefficients, 1024)
VEX_IMPLEMENT_POOLED(UEFATeamCoefficient, 1024)

UEFATeamYearCoefficient::~UEFATeamYearCoefficient() = default;

bool UEFATeamYearCoefficient::Read(BufferedDataInputStream& stream)
{
    return stream.ReadUInt32(m_thousandths);
}

bool UEFATeamYearCoefficient::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt32(m_thousandths);
}

UEFATeamYearCoefficients::~UEFATeamYearCoefficients() = default;

UEFATeamCoefficient::~UEFATeamCoefficient() = default;

// The body holds the seasons without a list object of their own: two zero
// bytes, the total, the extra season, then the seasons' count and values.
bool UEFATeamCoefficient::Read(BufferedDataInputStream& stream)
{
    if (!stream.ReadExpectedInt8(0, true) || !stream.ReadExpectedInt8(0, true) || !stream.ReadFloat(m_total)
        || !m_extraSeason.Read(stream) || !m_seasons.Read(stream))
        return false;
    Recompute();
    return true;
}

bool UEFATeamCoefficient::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteInt8(0) && stream.WriteInt8(0) && stream.WriteFloat(m_total)
        && m_extraSeason.Write(stream) && m_seasons.Write(stream);
}

float UEFATeamCoefficient::GetYearCoefficient(size_t season) const
{
    const UEFATeamYearCoefficient* entry = m_seasons.GetAt(season);
    return entry != nullptr ? static_cast<float>(entry->GetValue()) / 1000.0f : 0.0f;
}

bool UEFATeamCoefficient::SetYearCoefficient(size_t season, float value)
{
    if (season >= vex::MaxCount<uint8_t>())
        return false;
    while (m_seasons.GetCount() <= season)
        m_seasons.Add(new UEFATeamYearCoefficient);
    // Widened before the limits so that values near the top of the range
    // and non-numbers do not overflow the conversion.
    const double scaled = static_cast<double>(value) * 1000.0;
    uint32_t thousandths = 0;
    if (scaled >= 4294967295.0)
        thousandths = 4294967295u;
    else if (scaled > 0.0)
        thousandths = static_cast<uint32_t>(std::trunc(scaled));
    m_seasons.GetAt(season)->SetValue(thousandths);
    Recompute();
    return true;
}

void UEFATeamCoefficient::Recompute()
{
    uint32_t sum = 0;
    for (size_t i = 0; i < m_seasons.GetCount(); ++i) {
        if (const UEFATeamYearCoefficient* entry = m_seasons.GetAt(i))
            sum += entry->GetValue(); // wraps as the stored sum always has
    }
    m_sum = sum;
    m_total = static_cast<float>(sum) / 1000.0f;
}
