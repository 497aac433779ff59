#include "world/AveragePoints.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool AveragePoints::Read(BufferedDataInputStream&)
{
    return false;
}

bool AveragePoints::Write(BufferedDataOutputStream&)
{
    return false;
}
