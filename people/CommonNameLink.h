#ifndef VEX_PEOPLE_COMMONNAMELINK_H
#define VEX_PEOPLE_COMMONNAMELINK_H

#include "core/Streamable.h"

class Database;

// A first or second name tied to a common name.
class CommonNameLink : public Streamable
{
public:
    CommonNameLink() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    // Resolves the stored table indices once all tables are loaded.
    bool LinkUp(Database& database);
};

#endif
