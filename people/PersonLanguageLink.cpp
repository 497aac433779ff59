#include "people/PersonLanguageLink.h"

// Body not read yet: a list that holds any of these fails to load, and one
// that was given any fails to save.
bool PersonLanguageLink::Read(BufferedDataInputStream&)
{
    return false;
}

bool PersonLanguageLink::Write(BufferedDataOutputStream&)
{
    return false;
}

bool PersonLanguageLink::LinkUp(Database&)
{
    return true;
}
