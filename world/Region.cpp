#include "world/Region.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Region::Read(BufferedDataInputStream&)
{
    return false;
}

bool Region::Write(BufferedDataOutputStream&)
{
    return false;
}
