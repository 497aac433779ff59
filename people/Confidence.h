#ifndef VEX_PEOPLE_CONFIDENCE_H
#define VEX_PEOPLE_CONFIDENCE_H

#include "core/DatabaseRecord.h"

// The confidence a club's board has in its manager.
class Confidence : public DatabaseRecord
{
public:
    Confidence() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
