#include "people/Loan.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool Loan::Read(BufferedDataInputStream&)
{
    return false;
}

bool Loan::Write(BufferedDataOutputStream&)
{
    return false;
}
