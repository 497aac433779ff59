#include "world/ClubRecord.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool ClubRecord::Read(BufferedDataInputStream&)
{
    return false;
}

bool ClubRecord::Write(BufferedDataOutputStream&)
{
    return false;
}
