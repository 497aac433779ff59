/*
 * Orders sort keys that Compare does not settle inline as texts: by rank first, then by number or
 * date.
 */
#include "filters/SearchSortKey.h"

namespace {

template <class T> int ThreeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

// Everything but two texts.
int SearchSortKey::CompareOther(const SearchSortKey& other) const
{
    if (m_rank != other.m_rank)
        return m_rank < other.m_rank ? -1 : 1;
    switch (GetRank()) {
    case kInteger: return ThreeWay(m_number, other.m_number);
    case kDate:
        // A valid date (0) sorts before an invalid one (1); two invalid dates tie, whatever their
        // numbers.
        if (m_invalidDate || other.m_invalidDate)
            return ThreeWay<uint32_t>(m_invalidDate, other.m_invalidDate);
        return ThreeWay(m_number, other.m_number);
    case kRecord:
    case kString:
    case kBoolean:
    case kNone:
    case kMissing: break;
    }
    return 0;
}
