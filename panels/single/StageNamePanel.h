#ifndef VEX_PANELS_STAGENAMEPANEL_H
#define VEX_PANELS_STAGENAMEPANEL_H

#include "panels/binding/RecordPanel.h"
#include "people/StageName.h"

// A stage name's name, short name and plural in the current language, each
// edited in every language through its Edit button.
class StageNamePanel : public RecordPanel<StageName>
{
public:
    explicit StageNamePanel(wxWindow* parent);
};

#endif
