#ifndef VEX_PANELS_MAINTEAMSETTER_H
#define VEX_PANELS_MAINTEAMSETTER_H

#include "world/Club.h"

// A setter of a club field that the club keeps in its main team (the
// divisions, the stadium, the budgets), answering whether the club took
// the value: a club without teams keeps none of them, so a change writes
// nothing, marks nothing and leaves the control showing what is stored.
template <class Value> auto MainTeamSetter(void (Club::*set)(Value))
{
    return [set](Club& club, Value value) {
        if (club.GetMainTeam() == nullptr)
            return false;
        (club.*set)(value);
        return true;
    };
}

#endif
