#ifndef VEX_PANELS_PERSONLISTS_H
#define VEX_PANELS_PERSONLISTS_H

#include "people/ActualPerson.h"

#include <functional>
#include <vector>

// The items of one of a person's lists (bans, starting injuries, language
// links), in its order, for a grid's rows. The index is full width, as the
// grid's is; a missing item keeps its place empty.
template <class Item, class Count, class At>
std::vector<Item*> PersonListItems(const ActualPerson& person, Count count, At at)
{
    std::vector<Item*> items;
    const size_t size = std::invoke(count, person);
    for (size_t i = 0; i < size; ++i)
        items.push_back(std::invoke(at, person, i));
    return items;
}

#endif
