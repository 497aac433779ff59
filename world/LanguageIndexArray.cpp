/*
 * Resolves the languages of the whole index, reporting progress when asked.
 */
#include "world/LanguageIndexArray.h"

void LanguageIndexArray::ResolveLanguages(DatabaseTables& database, DatabaseProgress* progress)
{
    if (progress != nullptr)
        progress->BeginPart(static_cast<int32_t>(m_items.size()));
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] != nullptr)
            m_items[i]->ResolveLanguage(database);
        // Null items count too, so three entries report 1, 2, 3 and reach the announced total.
        if (progress != nullptr)
            progress->SetPartValue(static_cast<int32_t>(i + 1));
    }
}
