#include "people/PersonName.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool PersonName::Read(BufferedDataInputStream&)
{
    return false;
}

bool PersonName::Write(BufferedDataOutputStream&)
{
    return false;
}
