#ifndef VEX_WORLD_BANTABLE_H
#define VEX_WORLD_BANTABLE_H

#include "core/DatabaseTable.h"
#include "world/Ban.h"

class Person;

// Every ban of the database; persons only list the bans that name them.
class BanTable : public DatabaseTable<Ban>
{
public:
    BanTable();

    // Clean-up for a deleted person: no ban may keep naming it, whether or
    // not the person lists the ban (a retired person lists none, and a
    // person lists at most 255). Each such ban is left to nobody; the
    // person's own link clearing deletes the bans it lists.
    void RemovePerson(const Person* person);
};

#endif
