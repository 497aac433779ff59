#include "world/ClubDebt.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool ClubDebt::Read(BufferedDataInputStream&)
{
    return false;
}

bool ClubDebt::Write(BufferedDataOutputStream&)
{
    return false;
}
