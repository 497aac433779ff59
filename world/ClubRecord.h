#ifndef VEX_WORLD_CLUBRECORD_H
#define VEX_WORLD_CLUBRECORD_H

#include "core/DatabaseRecord.h"

// A record set by a team or one of its people.
class ClubRecord : public DatabaseRecord
{
public:
    ClubRecord() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
