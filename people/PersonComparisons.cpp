#include "people/PersonComparisons.h"

#include "people/Person.h"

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

// Until people carry their names, their order on file is their ID order.
int ComparePeople(const Person* a, const Person* b)
{
    return ByUniqueId(a, b);
}
