#ifndef VEX_PEOPLE_PERSONDATA_H
#define VEX_PEOPLE_PERSONDATA_H

#include "core/DatabaseRecord.h"

// The personal attributes of a person.
class PersonData : public DatabaseRecord
{
public:
    PersonData() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
};

#endif
