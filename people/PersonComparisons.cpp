#include "people/PersonComparisons.h"

#include "people/ActualPerson.h"
#include "people/Person.h"
#include "world/Nation.h"

namespace {

int ByUniqueId(const DatabaseRecord* a, const DatabaseRecord* b)
{
    const int32_t x = a->GetUniqueID();
    const int32_t y = b->GetUniqueID();
    return x < y ? -1 : x > y ? 1 : 0;
}

} // namespace

int ComparePeopleByUniqueId(const Person* a, const Person* b)
{
    return ByUniqueId(a, b);
}

// Retired people first, then living people by nation (those without one
// first, then by the nations' table indices), the highest ranked first
// within a nation.
int ComparePeople(const Person* a, const Person* b)
{
    const ActualPerson* left = a->AsActualPerson();
    const ActualPerson* right = b->AsActualPerson();
    if (left == nullptr || right == nullptr)
        return left == right ? 0 : (left == nullptr ? -1 : 1);
    const Nation* leftNation = left->GetNation();
    const Nation* rightNation = right->GetNation();
    if (leftNation != rightNation) {
        if (leftNation == nullptr)
            return -1;
        if (rightNation == nullptr)
            return 1;
        const int32_t x = leftNation->GetTableIndex();
        const int32_t y = rightNation->GetTableIndex();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const int16_t leftRanking = left->GetRankingValue();
    const int16_t rightRanking = right->GetRankingValue();
    return leftRanking > rightRanking ? -1 : (leftRanking < rightRanking ? 1 : 0);
}

// From the top: living, having a nation, the nation's index (offset so that
// negative indices come first), and the ranking turned so that the highest
// comes first.
uint64_t PeopleSortKey(const Person* person)
{
    const ActualPerson* living = person->AsActualPerson();
    if (living == nullptr)
        return 0;
    uint64_t key = uint64_t{1} << 49;
    if (const Nation* nation = living->GetNation()) {
        key |= uint64_t{1} << 48;
        key |= static_cast<uint64_t>(static_cast<uint32_t>(nation->GetTableIndex()) ^ 0x80000000u) << 16;
    }
    const uint16_t ranking = static_cast<uint16_t>(static_cast<uint16_t>(living->GetRankingValue()) ^ 0x8000u);
    return key | static_cast<uint16_t>(0xFFFFu - ranking);
}
