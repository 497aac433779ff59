/*
 * Appends owned sections, refusing null and the list itself, which cannot own itself.
 */
#include "core/DBSectionArray.h"

void DBSectionArray::Add(DatabaseRecordSection* section)
{
    if (section != nullptr && section != this)
        m_sections.emplace_back(section);
}
