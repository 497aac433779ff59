#ifndef VEX_WORLD_INTERNATIONALFRIENDLY_H
#define VEX_WORLD_INTERNATIONALFRIENDLY_H

#include "core/DatabaseRecord.h"

// A friendly match between two nations.
class InternationalFriendly : public DatabaseRecord
{
public:
    InternationalFriendly() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
