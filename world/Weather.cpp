#include "world/Weather.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Weather::Read(BufferedDataInputStream&)
{
    return false;
}

bool Weather::Write(BufferedDataOutputStream&)
{
    return false;
}
