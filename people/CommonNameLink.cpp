#include "people/CommonNameLink.h"

// Body not read yet: a list that holds any of these fails to load, and one
// that was given any fails to save.
bool CommonNameLink::Read(BufferedDataInputStream&)
{
    return false;
}

bool CommonNameLink::Write(BufferedDataOutputStream&)
{
    return false;
}

bool CommonNameLink::LinkUp(Database&)
{
    return true;
}
