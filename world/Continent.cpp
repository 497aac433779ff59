#include "world/Continent.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Continent::Read(BufferedDataInputStream&)
{
    return false;
}

bool Continent::Write(BufferedDataOutputStream&)
{
    return false;
}
