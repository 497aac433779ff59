#ifndef VEX_PANELS_STADIUMCAPACITYCHANGESPANEL_H
#define VEX_PANELS_STADIUMCAPACITYCHANGESPANEL_H

#include "panels/stadiums/StadiumPanel.h"

// A stadium's planned capacity changes, listed by date, with the new
// capacity and the date of the one selected. A change of either sorts the
// list again, the change staying selected.
class StadiumCapacityChangesPanel : public StadiumPanel
{
public:
    explicit StadiumCapacityChangesPanel(wxWindow* parent);
};

#endif
