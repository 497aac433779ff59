#ifndef VEX_PANELS_NATIONINFORMATIONPANEL_H
#define VEX_PANELS_NATIONINFORMATIONPANEL_H

#include "panels/nations/NationPanel.h"

// A nation's economic factor, the years a foreigner needs to take its
// nationality, its memberships, development and importance to the game,
// its FIFA ranking points and its UEFA coefficients of six seasons with
// their total.
class NationInformationPanel : public NationPanel
{
public:
    explicit NationInformationPanel(wxWindow* parent);
};

#endif
