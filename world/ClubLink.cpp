#include "world/ClubLink.h"

// Body not read yet: a list that holds any of these fails to load, and one
// that was given any fails to save.
bool ClubLink::Read(BufferedDataInputStream&)
{
    return false;
}

bool ClubLink::Write(BufferedDataOutputStream&)
{
    return false;
}

bool ClubLink::LinkUp(Database&)
{
    return true;
}
