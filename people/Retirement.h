#ifndef VEX_PEOPLE_RETIREMENT_H
#define VEX_PEOPLE_RETIREMENT_H

#include "core/DatabaseRecord.h"

// A person's planned retirement.
class Retirement : public DatabaseRecord
{
public:
    Retirement() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
