#ifndef VEX_PEOPLE_COMMONNAMELINKTABLE_H
#define VEX_PEOPLE_COMMONNAMELINKTABLE_H

#include "core/DatabaseObjectArray.h"
#include "people/CommonNameLink.h"

class DatabaseTables;
class DatabaseProgress;
class PersonName;

// Every tie of a first or second name to a common name.
class CommonNameLinkTable : public DatabaseObjectArray<CommonNameLink, uint32_t, false>
{
public:
    CommonNameLinkTable() : DatabaseObjectArray(true) {}

    // Lets every link resolve its stored references.
    void LinkUp(DatabaseTables& database, DatabaseProgress* progress);

    // Removes and deletes every link one of whose ends is the name.
    void RemoveLinksTo(const PersonName* name);
};

#endif
