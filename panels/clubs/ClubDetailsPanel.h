#ifndef VEX_PANELS_CLUBDETAILSPANEL_H
#define VEX_PANELS_CLUBDETAILSPANEL_H

#include "panels/clubs/ClubPanel.h"

// A club's names in the current language, each edited in every language
// with its Edit button, its nation, foundation, professional status,
// morale and reputation.
class ClubDetailsPanel : public ClubPanel
{
public:
    explicit ClubDetailsPanel(wxWindow* parent);
};

#endif
