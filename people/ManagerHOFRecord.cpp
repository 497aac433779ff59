#include "people/ManagerHOFRecord.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool ManagerHOFRecord::Read(BufferedDataInputStream&)
{
    return false;
}

bool ManagerHOFRecord::Write(BufferedDataOutputStream&)
{
    return false;
}
