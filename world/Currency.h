#ifndef VEX_WORLD_CURRENCY_H
#define VEX_WORLD_CURRENCY_H

#include "core/DatabaseRecord.h"

// A currency with its exchange rate.
class Currency : public DatabaseRecord
{
public:
    Currency() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
