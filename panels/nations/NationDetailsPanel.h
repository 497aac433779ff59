#ifndef VEX_PANELS_NATIONDETAILSPANEL_H
#define VEX_PANELS_NATIONDETAILSPANEL_H

#include "panels/nations/NationPanel.h"

// A nation's four names in the current language (edited in every
// language), its capital, continent, region and national stadium (its main
// team's), its reputation and league standard.
class NationDetailsPanel : public NationPanel
{
public:
    explicit NationDetailsPanel(wxWindow* parent);
};

#endif
