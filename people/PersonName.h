#ifndef VEX_PEOPLE_PERSONNAME_H
#define VEX_PEOPLE_PERSONNAME_H

#include "core/DatabaseRecord.h"

// A first, second or common name shared by the people of a nation.
class PersonName : public DatabaseRecord
{
public:
    PersonName() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
