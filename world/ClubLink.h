#ifndef VEX_WORLD_CLUBLINK_H
#define VEX_WORLD_CLUBLINK_H

#include "core/Streamable.h"

class Database;

// An affiliation between two clubs.
class ClubLink : public Streamable
{
public:
    ClubLink() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    // Resolves the stored table indices once all tables are loaded.
    bool LinkUp(Database& database);
};

#endif
