#include "people/CommonNameLinkTable.h"

#include <cstddef>

void CommonNameLinkTable::LinkUp(Database& database, DatabaseProgress* progress)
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

void CommonNameLinkTable::RemoveLinksTo(const PersonName* name)
{
    for (size_t i = m_items.size(); i-- > 0;) {
        CommonNameLink* link = m_items[i];
        if (link == nullptr || !link->Names(name))
            continue;
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
        delete link;
    }
}
