#ifndef VEX_WORLD_LANGUAGETABLE_H
#define VEX_WORLD_LANGUAGETABLE_H

#include "core/DatabaseTable.h"
#include "world/Language.h"

// Every Language record of the database.
class LanguageTable : public DatabaseTable<Language>
{
public:
    LanguageTable();
};

#endif
