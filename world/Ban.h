#ifndef VEX_WORLD_BAN_H
#define VEX_WORLD_BAN_H

#include "core/DatabaseRecord.h"

// A ban of a person for a number of matches or until a date.
class Ban : public DatabaseRecord
{
public:
    Ban() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
