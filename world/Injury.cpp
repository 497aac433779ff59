#include "world/Injury.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Injury::Read(BufferedDataInputStream&)
{
    return false;
}

bool Injury::Write(BufferedDataOutputStream&)
{
    return false;
}
