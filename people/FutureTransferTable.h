#ifndef VEX_PEOPLE_FUTURETRANSFERTABLE_H
#define VEX_PEOPLE_FUTURETRANSFERTABLE_H

#include "core/DatabaseTable.h"
#include "people/FutureTransfer.h"

// Every FutureTransfer record of the database.
class FutureTransferTable : public DatabaseTable<FutureTransfer>
{
public:
    FutureTransferTable();
};

#endif
