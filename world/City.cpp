#include "world/City.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool City::Read(BufferedDataInputStream&)
{
    return false;
}

bool City::Write(BufferedDataOutputStream&)
{
    return false;
}
