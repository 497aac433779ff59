/*
 * Takes a non-null future transfer club as the sign of a transfer; neither its date nor which club
 * it is plays a part in the answer GetCondition gives.
 */
#ifndef VEX_FILTERS_PERSONFUTURETRANSFERFILTERRULE_H
#define VEX_FILTERS_PERSONFUTURETRANSFERFILTERRULE_H

#include "filters/ConditionFilterRule.h"

// A person has a future transfer to a club.
class PersonFutureTransferFilterRule : public ConditionFilterRule
{
public:
    explicit PersonFutureTransferFilterRule(bool hidden);

    FilterRule* Clone() const override { return new PersonFutureTransferFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetCondition(const DatabaseRecord& record, bool& holds) const override;
};

#endif
