/*
 * Reports through GetCondition whether the person's ban count is other than zero, so one ban and
 * several give the same answer.
 */
#ifndef VEX_FILTERS_PERSONBANFILTERRULE_H
#define VEX_FILTERS_PERSONBANFILTERRULE_H

#include "filters/ConditionFilterRule.h"

// A person has at least one ban.
class PersonBanFilterRule : public ConditionFilterRule
{
public:
    explicit PersonBanFilterRule(bool hidden);

    FilterRule* Clone() const override { return new PersonBanFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCondition(const DatabaseRecord& record, bool& holds) const override;
};

#endif
