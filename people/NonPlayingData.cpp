#include "people/NonPlayingData.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool NonPlayingData::Read(BufferedDataInputStream&)
{
    return false;
}

bool NonPlayingData::Write(BufferedDataOutputStream&)
{
    return false;
}
