#include "people/FutureTransfer.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool FutureTransfer::Read(BufferedDataInputStream&)
{
    return false;
}

bool FutureTransfer::Write(BufferedDataOutputStream&)
{
    return false;
}
