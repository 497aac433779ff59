#ifndef VEX_WORLD_WEATHER_H
#define VEX_WORLD_WEATHER_H

#include "core/DatabaseRecord.h"

// The weather of a climate, season by season.
class Weather : public DatabaseRecord
{
public:
    Weather() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 12; }
    int GetDeleteRule() const override { return 1; }
};

#endif
