#include "people/ActualPerson.h"

// Body not read yet: a people table that holds any of these fails to load,
// and one that was given any fails to save.
bool ActualPerson::Read(BufferedDataInputStream&)
{
    return false;
}

bool ActualPerson::Write(BufferedDataOutputStream&)
{
    return false;
}
