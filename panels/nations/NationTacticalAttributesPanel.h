#ifndef VEX_PANELS_NATIONTACTICALATTRIBUTESPANEL_H
#define VEX_PANELS_NATIONTACTICALATTRIBUTESPANEL_H

#include "panels/nations/NationPanel.h"

// A nation's tactical style and its four formations, the tactics part a
// club's panel shares.
class NationTacticalAttributesPanel : public NationPanel
{
public:
    explicit NationTacticalAttributesPanel(wxWindow* parent);
};

#endif
