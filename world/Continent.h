#ifndef VEX_WORLD_CONTINENT_H
#define VEX_WORLD_CONTINENT_H

#include "core/DatabaseRecord.h"

// A continent and its confederation.
class Continent : public DatabaseRecord
{
public:
    Continent() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 8; }
};

#endif
