#ifndef VEX_WORLD_INTERNATIONALFRIENDLYTABLE_H
#define VEX_WORLD_INTERNATIONALFRIENDLYTABLE_H

#include "core/DatabaseTable.h"
#include "world/InternationalFriendly.h"

// Every InternationalFriendly record of the database.
class InternationalFriendlyTable : public DatabaseTable<InternationalFriendly>
{
public:
    InternationalFriendlyTable();
};

#endif
