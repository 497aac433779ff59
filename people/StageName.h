#ifndef VEX_PEOPLE_STAGENAME_H
#define VEX_PEOPLE_STAGENAME_H

#include "core/DatabaseRecord.h"

// A stage name in every language.
class StageName : public DatabaseRecord
{
public:
    StageName() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 17; }
};

#endif
