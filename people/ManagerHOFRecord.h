#ifndef VEX_PEOPLE_MANAGERHOFRECORD_H
#define VEX_PEOPLE_MANAGERHOFRECORD_H

#include "core/DatabaseRecord.h"

// A manager in the hall of fame.
class ManagerHOFRecord : public DatabaseRecord
{
public:
    ManagerHOFRecord() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
