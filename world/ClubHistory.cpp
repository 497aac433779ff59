#include "world/ClubHistory.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool ClubHistory::Read(BufferedDataInputStream&)
{
    return false;
}

bool ClubHistory::Write(BufferedDataOutputStream&)
{
    return false;
}
