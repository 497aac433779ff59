#include "filters/Filter.h"

bool Filter::Matches(DatabaseRecord*) const
{
    return true;
}
