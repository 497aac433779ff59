#ifndef VEX_PEOPLE_RETIREDPERSON_H
#define VEX_PEOPLE_RETIREDPERSON_H

#include "people/Person.h"

// A person who has left the game world, kept for the histories.
class RetiredPerson : public Person
{
public:
    RetiredPerson() = default;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetStreamKind() const override { return 5; }
};

#endif
