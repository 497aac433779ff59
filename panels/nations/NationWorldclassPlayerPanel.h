#ifndef VEX_PANELS_NATIONWORLDCLASSPLAYERPANEL_H
#define VEX_PANELS_NATIONWORLDCLASSPLAYERPANEL_H

#include "panels/nations/NationPanel.h"

// The famous players a nation is known for, each a person with a height
// class and a description of the kind of player, and the one selected.
class NationWorldclassPlayerPanel : public NationPanel
{
public:
    explicit NationWorldclassPlayerPanel(wxWindow* parent);
};

#endif
