/*
 * Gives the shared link-up helper access to the links by index, and sorts them in place by turning
 * a three-way comparison into the less-than test std::stable_sort needs.
 */
#include "people/PersonLanguageTable.h"

#include "core/LinkUpEach.h"

#include <algorithm>

void PersonLanguageTable::LinkUp(DatabaseTables& database, DatabaseProgress* progress)
{
    vex::LinkUpEach(m_items.size(), [this](size_t i) { return m_items[i]; }, database, progress);
}

void PersonLanguageTable::Sort(int (*compare)(const PersonLanguageLink* a, const PersonLanguageLink* b))
{
    std::stable_sort(m_items.begin(), m_items.end(),
                     [compare](const PersonLanguageLink* a, const PersonLanguageLink* b) { return compare(a, b) < 0; });
}
