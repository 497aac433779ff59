#include "world/CompetitionHistory.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool CompetitionHistory::Read(BufferedDataInputStream&)
{
    return false;
}

bool CompetitionHistory::Write(BufferedDataOutputStream&)
{
    return false;
}
