/*
 * Links a person to the contracted nation, which may differ from the one PersonNationFilterRule
 * tests; a null contracted nation is still passed on with a true result.
 */
#ifndef VEX_FILTERS_PERSONNATIONALTEAMFILTERRULE_H
#define VEX_FILTERS_PERSONNATIONALTEAMFILTERRULE_H

#include "filters/LinkedRecordFilterRule.h"

// The nation whose national team a person is contracted to.
class PersonNationalTeamFilterRule : public LinkedRecordFilterRule
{
public:
    explicit PersonNationalTeamFilterRule(bool hidden);

    FilterRule* Clone() const override { return new PersonNationalTeamFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const override;
};

#endif
