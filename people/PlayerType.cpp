#include "people/PlayerType.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool PlayerType::Read(BufferedDataInputStream&)
{
    return false;
}

bool PlayerType::Write(BufferedDataOutputStream&)
{
    return false;
}
