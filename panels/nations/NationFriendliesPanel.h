#ifndef VEX_PANELS_NATIONFRIENDLIESPANEL_H
#define VEX_PANELS_NATIONFRIENDLIESPANEL_H

#include "panels/nations/NationPanel.h"

// The friendlies a nation plays, each seen from the nation: its opponent,
// whether it plays at home, the date and the stadium of the one selected.
class NationFriendliesPanel : public NationPanel
{
public:
    explicit NationFriendliesPanel(wxWindow* parent);
};

#endif
