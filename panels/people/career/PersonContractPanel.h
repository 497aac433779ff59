#ifndef VEX_PANELS_PERSONCONTRACTPANEL_H
#define VEX_PANELS_PERSONCONTRACTPANEL_H

#include "panels/people/PersonPanel.h"

// Where a person works and on what terms: the club team's contract with
// its bonuses, clauses and a co-ownership, the national team's job and
// contract, a loan and an agreed future transfer. The person's setters
// create and remove the contracts, the loan and the future transfer as
// links are set and cleared; the job lists follow the person type, and
// what is enabled follows the type and the links present.
class PersonContractPanel : public PersonPanel
{
public:
    explicit PersonContractPanel(wxWindow* parent);
};

#endif
