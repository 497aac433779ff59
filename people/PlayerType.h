#ifndef VEX_PEOPLE_PLAYERTYPE_H
#define VEX_PEOPLE_PLAYERTYPE_H

#include "core/DatabaseRecord.h"

// A type of player with its name in every language.
class PlayerType : public DatabaseRecord
{
public:
    PlayerType() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
