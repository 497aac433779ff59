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
        const int64_t difference =
            static_cast<int64_t>(leftNation->GetTableIndex()) - static_cast<int64_t>(rightNation->GetTableIndex());
        return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
    }
    return static_cast<int>(right->GetRankingValue()) - static_cast<int>(left->GetRankingValue());
}
