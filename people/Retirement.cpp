#include "people/Retirement.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Retirement::Read(BufferedDataInputStream&)
{
    return false;
}

bool Retirement::Write(BufferedDataOutputStream&)
{
    return false;
}
