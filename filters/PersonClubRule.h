#ifndef VEX_FILTERS_PERSONCLUBRULE_H
#define VEX_FILTERS_PERSONCLUBRULE_H

#include "filters/LinkedRecordFilterRule.h"

class Club;

// The club that owns the team a person is contracted to. Built with a club,
// it is active at once: pickers of a club's players restrict their search
// with it.
class PersonClubRule : public LinkedRecordFilterRule
{
public:
    PersonClubRule(Club* club, bool hidden);

    FilterRule* Clone() const override { return new PersonClubRule(*this); }
    bool GetLabel(wxString& label) const override;

protected:
    bool GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const override;
};

#endif
