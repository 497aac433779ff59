#include "people/StartingInjury.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool StartingInjury::Read(BufferedDataInputStream&)
{
    return false;
}

bool StartingInjury::Write(BufferedDataOutputStream&)
{
    return false;
}
