#include "world/AwardHistory.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool AwardHistory::Read(BufferedDataInputStream&)
{
    return false;
}

bool AwardHistory::Write(BufferedDataOutputStream&)
{
    return false;
}
