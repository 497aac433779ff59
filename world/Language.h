#ifndef VEX_WORLD_LANGUAGE_H
#define VEX_WORLD_LANGUAGE_H

#include "core/DatabaseRecord.h"

// A language of the database.
class Language : public DatabaseRecord
{
public:
    Language() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 15; }
};

#endif
