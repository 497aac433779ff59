#include "world/Stadium.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Stadium::Read(BufferedDataInputStream&)
{
    return false;
}

bool Stadium::Write(BufferedDataOutputStream&)
{
    return false;
}
