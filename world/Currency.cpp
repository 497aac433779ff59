#include "world/Currency.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Currency::Read(BufferedDataInputStream&)
{
    return false;
}

bool Currency::Write(BufferedDataOutputStream&)
{
    return false;
}
