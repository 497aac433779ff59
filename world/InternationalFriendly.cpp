#include "world/InternationalFriendly.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool InternationalFriendly::Read(BufferedDataInputStream&)
{
    return false;
}

bool InternationalFriendly::Write(BufferedDataOutputStream&)
{
    return false;
}
