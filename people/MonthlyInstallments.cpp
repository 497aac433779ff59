#include "people/MonthlyInstallments.h"

// Body not read yet: a table that holds any of these fails to load, and
// one that was given any fails to save.
bool MonthlyInstallments::Read(BufferedDataInputStream&)
{
    return false;
}

bool MonthlyInstallments::Write(BufferedDataOutputStream&)
{
    return false;
}
