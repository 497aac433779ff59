#ifndef VEX_WORLD_LANGUAGEINDEXARRAY_H
#define VEX_WORLD_LANGUAGEINDEXARRAY_H

#include "core/DatabaseObjectArray.h"
#include "world/LanguageIndex.h"

class DatabaseTables;
class DatabaseProgress;

// The index at the start of lang_db.dat: the languages whose names the file
// holds and where each language's block begins. It is also the Database's
// list of languages.
class LanguageIndexArray : public DatabaseObjectArray<LanguageIndex, uint8_t, false>
{
public:
    LanguageIndexArray() : DatabaseObjectArray(true) {}

    // Turns every entry's stored unique ID into its language.
    void ResolveLanguages(DatabaseTables& database, DatabaseProgress* progress);
};

#endif
