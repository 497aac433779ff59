#ifndef VEX_PEOPLE_ACTUALPERSON_H
#define VEX_PEOPLE_ACTUALPERSON_H

#include "people/Person.h"

#include <cstdint>

// A person active in the game: a non-player (1), a player (2), a player and
// non-player (3) or an official (4). The person type is its stream kind.
class ActualPerson : public Person
{
public:
    explicit ActualPerson(uint8_t personType = 2) : m_personType(personType) {}

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    int GetStreamKind() const override { return m_personType; }

    uint8_t GetPersonType() const { return m_personType; }

private:
    uint8_t m_personType;
};

#endif
