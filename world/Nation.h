#ifndef VEX_WORLD_NATION_H
#define VEX_WORLD_NATION_H

#include "world/TeamContainer.h"

// A nation with its national teams.
class Nation : public TeamContainer
{
public:
    Nation() : TeamContainer(kNation) {}

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetRecordType() const override { return 6; }
};

#endif
