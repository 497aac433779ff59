/*
 * Chains the null check, condition lookup and value test, stopping at the first failure.
 */
#include "filters/ConditionFilterRule.h"

bool ConditionFilterRule::Matches(const DatabaseRecord* record) const
{
    bool holds = false;
    return record != nullptr && GetCondition(*record, holds) && MatchesValue(holds);
}
