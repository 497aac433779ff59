#include "world/Club.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Club::Read(BufferedDataInputStream&)
{
    return false;
}

bool Club::Write(BufferedDataOutputStream&)
{
    return false;
}
