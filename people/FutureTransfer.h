#ifndef VEX_PEOPLE_FUTURETRANSFER_H
#define VEX_PEOPLE_FUTURETRANSFER_H

#include "core/DatabaseRecord.h"

// A transfer agreed for a later date.
class FutureTransfer : public DatabaseRecord
{
public:
    FutureTransfer() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
