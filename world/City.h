#ifndef VEX_WORLD_CITY_H
#define VEX_WORLD_CITY_H

#include "core/DatabaseRecord.h"

// A city of the game world.
class City : public DatabaseRecord
{
public:
    City() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 9; }
    int GetDeleteRule() const override { return 2; }
};

#endif
