#include "people/PlayingData.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool PlayingData::Read(BufferedDataInputStream&)
{
    return false;
}

bool PlayingData::Write(BufferedDataOutputStream&)
{
    return false;
}
