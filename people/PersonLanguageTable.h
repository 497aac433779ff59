#ifndef VEX_PEOPLE_PERSONLANGUAGETABLE_H
#define VEX_PEOPLE_PERSONLANGUAGETABLE_H

#include "core/DatabaseObjectArray.h"
#include "people/PersonLanguageLink.h"

class DatabaseTables;
class DatabaseProgress;

// Every person's command of every language; the people's own lists point into it.
class PersonLanguageTable : public DatabaseObjectArray<PersonLanguageLink, uint32_t, false>
{
public:
    PersonLanguageTable() : DatabaseObjectArray(true) {}

    // Lets every link resolve its stored references.
    void LinkUp(DatabaseTables& database, DatabaseProgress* progress);

    // Orders the links before saving; equal links keep their order.
    void Sort(int (*compare)(const PersonLanguageLink* a, const PersonLanguageLink* b));
};

#endif
