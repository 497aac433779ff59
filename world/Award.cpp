#include "world/Award.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Award::Read(BufferedDataInputStream&)
{
    return false;
}

bool Award::Write(BufferedDataOutputStream&)
{
    return false;
}
