#ifndef VEX_PANELS_CLUBRECORDSPANEL_H
#define VEX_PANELS_CLUBRECORDSPANEL_H

#include "panels/clubs/ClubPanel.h"

// The all-time records of a club's main team: its record holders, fees,
// attendance, results, youngest and oldest players and longest runs.
class ClubRecordsPanel : public ClubPanel
{
public:
    explicit ClubRecordsPanel(wxWindow* parent);
};

#endif
