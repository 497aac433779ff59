/*
 * Takes the person's own nation as the linked record, whereas PersonNationalTeamFilterRule draws
 * on the same nation table but follows the person's contract.
 */
#ifndef VEX_FILTERS_PERSONNATIONFILTERRULE_H
#define VEX_FILTERS_PERSONNATIONFILTERRULE_H

#include "filters/LinkedRecordFilterRule.h"

// A person's nation.
class PersonNationFilterRule : public LinkedRecordFilterRule
{
public:
    explicit PersonNationFilterRule(bool hidden);

    FilterRule* Clone() const override { return new PersonNationFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const override;
};

#endif
