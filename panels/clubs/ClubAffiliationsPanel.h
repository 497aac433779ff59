#ifndef VEX_PANELS_CLUBAFFILIATIONSPANEL_H
#define VEX_PANELS_CLUBAFFILIATIONSPANEL_H

#include "panels/clubs/ClubPanel.h"

// A club's affiliations with other clubs, each seen from the club shown:
// the club at the other end, whether the shown club is the main club, the
// start date and what the link allows.
class ClubAffiliationsPanel : public ClubPanel
{
public:
    explicit ClubAffiliationsPanel(wxWindow* parent);
};

#endif
