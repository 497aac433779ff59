/*
 * Wraps one PersonTypeRule, set to a fixed person type, in each filter it returns.
 */
#include "panels/people/PersonTypeFilter.h"

#include "filters/PersonTypeRule.h"
#include "people/ActualPerson.h"

Filter MakeNonPlayerFilter()
{
    return Filter(new PersonTypeRule(ActualPerson::kNonPlayer, true));
}

Filter MakePlayerFilter()
{
    return Filter(new PersonTypeRule(ActualPerson::kPlayer, true));
}
