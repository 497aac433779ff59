#include "world/Language.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Language::Read(BufferedDataInputStream&)
{
    return false;
}

bool Language::Write(BufferedDataOutputStream&)
{
    return false;
}
