#ifndef VEX_PANELS_NATIONLANGUAGEPANEL_H
#define VEX_PANELS_NATIONLANGUAGEPANEL_H

#include "panels/nations/NationPanel.h"

// The languages spoken in a nation, each with the share of its people who
// speak it, and the one selected. The shares need not add up to anything.
class NationLanguagePanel : public NationPanel
{
public:
    explicit NationLanguagePanel(wxWindow* parent);
};

#endif
