/*
 * Links up the name ties and drops those that touch a given name.
 */
#include "people/CommonNameLinkTable.h"

#include "core/LinkUpEach.h"

#include <cstddef>

void CommonNameLinkTable::LinkUp(DatabaseTables& database, DatabaseProgress* progress)
{
    vex::LinkUpEach(m_items.size(), [this](size_t i) { return m_items[i]; }, database, progress);
}

void CommonNameLinkTable::RemoveLinksTo(const PersonName* name)
{
    // Going from the end, an erase shifts only entries already visited, so none is skipped.
    for (size_t i = m_items.size(); i-- > 0;) {
        CommonNameLink* link = m_items[i];
        if (link == nullptr || !link->Names(name))
            continue;
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
        delete link;
    }
}
