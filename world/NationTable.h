#ifndef VEX_WORLD_NATIONTABLE_H
#define VEX_WORLD_NATIONTABLE_H

#include "core/DatabaseTable.h"
#include "world/Nation.h"

// Every Nation record of the database.
class NationTable : public DatabaseTable<Nation>
{
public:
    NationTable();

    Filter GetDefaultFilter() const override;

    // Recomputes each nation's ranges in the freshly sorted name tables
    // before saving.
    void ComputeNameRanges(Database& database, DatabaseProgress* progress);
};

#endif
