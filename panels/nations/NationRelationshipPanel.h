#ifndef VEX_PANELS_NATIONRELATIONSHIPPANEL_H
#define VEX_PANELS_NATIONRELATIONSHIPPANEL_H

#include "panels/nations/NationPanel.h"

// A nation's rival clubs, favourite people and disliked people, in three
// relationship editors; the type each edits is set in the resource.
class NationRelationshipPanel : public NationPanel
{
public:
    explicit NationRelationshipPanel(wxWindow* parent);
};

#endif
