#include "world/Nation.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Nation::Read(BufferedDataInputStream&)
{
    return false;
}

bool Nation::Write(BufferedDataOutputStream&)
{
    return false;
}
