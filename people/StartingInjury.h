#ifndef VEX_PEOPLE_STARTINGINJURY_H
#define VEX_PEOPLE_STARTINGINJURY_H

#include "core/DatabaseRecord.h"

// An injury a person has when the game starts.
class StartingInjury : public DatabaseRecord
{
public:
    StartingInjury() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
