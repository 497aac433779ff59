#ifndef VEX_PANELS_STADIUMDETAILSPANEL_H
#define VEX_PANELS_STADIUMDETAILSPANEL_H

#include "panels/stadiums/StadiumPanel.h"

// A stadium's name in every language, its four capacities, pitch, state
// and decay, its city, owner and nearby stadium, its build date, and the
// matches the national teams play there. Its resource is "StadiumPanel".
class StadiumDetailsPanel : public StadiumPanel
{
public:
    explicit StadiumDetailsPanel(wxWindow* parent);
};

#endif
