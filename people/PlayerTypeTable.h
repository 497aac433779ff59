#ifndef VEX_PEOPLE_PLAYERTYPETABLE_H
#define VEX_PEOPLE_PLAYERTYPETABLE_H

#include "core/DatabaseTable.h"
#include "people/PlayerType.h"

// Every PlayerType record of the database.
class PlayerTypeTable : public DatabaseTable<PlayerType>
{
public:
    PlayerTypeTable();
};

#endif
