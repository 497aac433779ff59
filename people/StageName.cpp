#include "people/StageName.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool StageName::Read(BufferedDataInputStream&)
{
    return false;
}

bool StageName::Write(BufferedDataOutputStream&)
{
    return false;
}
