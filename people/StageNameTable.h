#ifndef VEX_PEOPLE_STAGENAMETABLE_H
#define VEX_PEOPLE_STAGENAMETABLE_H

#include "core/DatabaseTable.h"
#include "people/StageName.h"

// Every StageName record of the database.
class StageNameTable : public DatabaseTable<StageName>
{
public:
    StageNameTable();
};

#endif
