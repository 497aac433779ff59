#include "world/MediaSource.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool MediaSource::Read(BufferedDataInputStream&)
{
    return false;
}

bool MediaSource::Write(BufferedDataOutputStream&)
{
    return false;
}
