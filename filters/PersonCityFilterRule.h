/*
 * Hands the birth city to LinkedRecordFilterRule through GetLinked, which returns false and leaves
 * the linked pointer untouched for a record that is no actual person.
 */
#ifndef VEX_FILTERS_PERSONCITYFILTERRULE_H
#define VEX_FILTERS_PERSONCITYFILTERRULE_H

#include "filters/LinkedRecordFilterRule.h"

// A person's city of birth.
class PersonCityFilterRule : public LinkedRecordFilterRule
{
public:
    explicit PersonCityFilterRule(bool hidden);

    FilterRule* Clone() const override { return new PersonCityFilterRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const override;
};

#endif
