#include "people/Confidence.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Confidence::Read(BufferedDataInputStream&)
{
    return false;
}

bool Confidence::Write(BufferedDataOutputStream&)
{
    return false;
}
