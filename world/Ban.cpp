#include "world/Ban.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Ban::Read(BufferedDataInputStream&)
{
    return false;
}

bool Ban::Write(BufferedDataOutputStream&)
{
    return false;
}
