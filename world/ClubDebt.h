#ifndef VEX_WORLD_CLUBDEBT_H
#define VEX_WORLD_CLUBDEBT_H

#include "core/DatabaseRecord.h"

// A debt a team owes.
class ClubDebt : public DatabaseRecord
{
public:
    ClubDebt() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
