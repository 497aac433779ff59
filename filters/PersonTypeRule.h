#ifndef VEX_FILTERS_PERSONTYPERULE_H
#define VEX_FILTERS_PERSONTYPERULE_H

#include "filters/ListFilterRule.h"

#include <cstdint>

// The person type: a player bit (2), a non-player bit (1), both (3), or an
// official (4). A choice keeps the persons whose type has all of its bits,
// so "Player" keeps players and player/non-players. Built with a type other
// than 0, it is active at once: pickers of players or of staff restrict
// their search with it.
class PersonTypeRule : public ListFilterRule
{
public:
    PersonTypeRule(int32_t type, bool hidden);

    bool Matches(const DatabaseRecord* record) const override;
    FilterRule* Clone() const override { return new PersonTypeRule(*this); }
    bool GetLabel(wxString& label) const override;

    // Whether a person of the type passes the current choice.
    bool MatchesType(uint8_t type) const;
};

#endif
