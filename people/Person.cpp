#include "people/Person.h"

#include "people/ActualPerson.h"
#include "people/RetiredPerson.h"

Person* Person::Create(uint8_t kind)
{
    if (kind >= 1 && kind <= 4)
        return new ActualPerson(kind);
    if (kind == 5)
        return new RetiredPerson;
    return nullptr;
}
