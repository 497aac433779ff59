#include "people/PersonLanguageTable.h"

#include <algorithm>

void PersonLanguageTable::LinkUp(Database& database, DatabaseProgress* progress)
{
    if (progress != nullptr)
        progress->BeginPart(static_cast<int32_t>(m_items.size()));
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] != nullptr)
            m_items[i]->LinkUp(database);
        if (progress != nullptr)
            progress->SetPartValue(static_cast<int32_t>(i + 1));
    }
}

void PersonLanguageTable::Sort(int (*compare)(const PersonLanguageLink* a, const PersonLanguageLink* b))
{
    std::stable_sort(m_items.begin(), m_items.end(),
                     [compare](const PersonLanguageLink* a, const PersonLanguageLink* b) { return compare(a, b) < 0; });
}
