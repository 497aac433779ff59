#ifndef VEX_WORLD_MEDIASOURCE_H
#define VEX_WORLD_MEDIASOURCE_H

#include "core/DatabaseRecord.h"

// A newspaper, magazine or broadcaster.
class MediaSource : public DatabaseRecord
{
public:
    MediaSource() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 14; }
    int GetDeleteRule() const override { return 2; }
};

#endif
