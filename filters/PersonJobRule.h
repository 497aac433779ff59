#ifndef VEX_FILTERS_PERSONJOBRULE_H
#define VEX_FILTERS_PERSONJOBRULE_H

#include "filters/ListFilterRule.h"

#include <cstdint>

// A person's club job. An odd job code is a staff job held by a player (3
// "Player / Coach" is 2 "Coach" plus the player bit), so "Player" keeps
// every playing job and a staff job also keeps its playing variant.
class PersonJobRule : public ListFilterRule
{
public:
    explicit PersonJobRule(bool hidden);

    bool Matches(const DatabaseRecord* record) const override;
    FilterRule* Clone() const override { return new PersonJobRule(*this); }
    bool GetLabel(wxString& label) const override;

    // Whether a person holding the job passes the current choice.
    bool MatchesJob(uint8_t job) const;
};

#endif
