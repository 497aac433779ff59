#ifndef VEX_PANELS_CONTINENTPANEL_H
#define VEX_PANELS_CONTINENTPANEL_H

#include "panels/binding/RecordPanel.h"
#include "world/Continent.h"

// A continent: its five names in every language and its regional strength.
class ContinentPanel : public RecordPanel<Continent>
{
public:
    explicit ContinentPanel(wxWindow* parent);
};

#endif
