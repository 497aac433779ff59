#include "world/StadiumChange.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool StadiumChange::Read(BufferedDataInputStream&)
{
    return false;
}

bool StadiumChange::Write(BufferedDataOutputStream&)
{
    return false;
}
