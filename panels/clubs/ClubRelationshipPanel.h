#ifndef VEX_PANELS_CLUBRELATIONSHIPPANEL_H
#define VEX_PANELS_CLUBRELATIONSHIPPANEL_H

#include "panels/clubs/ClubPanel.h"

// A club's rival clubs, favourite people and disliked people.
class ClubRelationshipPanel : public ClubPanel
{
public:
    explicit ClubRelationshipPanel(wxWindow* parent);
};

#endif
