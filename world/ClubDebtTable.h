#ifndef VEX_WORLD_CLUBDEBTTABLE_H
#define VEX_WORLD_CLUBDEBTTABLE_H

#include "core/DatabaseTable.h"
#include "world/ClubDebt.h"

// Every ClubDebt record of the database.
class ClubDebtTable : public DatabaseTable<ClubDebt>
{
public:
    ClubDebtTable();
};

#endif
