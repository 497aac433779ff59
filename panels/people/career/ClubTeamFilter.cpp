/*
 * Builds a team filter from a single rule on Team::kStreamKind.
 */
#include "panels/people/career/ClubTeamFilter.h"

#include "filters/TeamTypeRule.h"
#include "world/Team.h"

Filter MakeClubTeamFilter()
{
    return Filter(new TeamTypeRule(Team::kStreamKind, true));
}
