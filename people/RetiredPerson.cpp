#include "people/RetiredPerson.h"

// Body not read yet: a people table that holds any of these fails to load,
// and one that was given any fails to save.
bool RetiredPerson::Read(BufferedDataInputStream&)
{
    return false;
}

bool RetiredPerson::Write(BufferedDataOutputStream&)
{
    return false;
}
