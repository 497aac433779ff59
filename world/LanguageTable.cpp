/*
 * Sets up the language table with its record type and traits.
 */
#include "world/LanguageTable.h"

#include "core/RecordTypes.h"

LanguageTable::LanguageTable()
    : DatabaseTable<Language>(TableTraits(vex::RecordType::kLanguage, TableTraits::kLinked))
{
}
