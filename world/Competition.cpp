#include "world/Competition.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Competition::Read(BufferedDataInputStream&)
{
    return false;
}

bool Competition::Write(BufferedDataOutputStream&)
{
    return false;
}
