#include "world/LocalRegion.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool LocalRegion::Read(BufferedDataInputStream&)
{
    return false;
}

bool LocalRegion::Write(BufferedDataOutputStream&)
{
    return false;
}
