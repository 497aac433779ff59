#include "people/PersonData.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool PersonData::Read(BufferedDataInputStream&)
{
    return false;
}

bool PersonData::Write(BufferedDataOutputStream&)
{
    return false;
}
