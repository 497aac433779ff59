#ifndef VEX_PANELS_INJURYPANEL_H
#define VEX_PANELS_INJURYPANEL_H

#include "panels/binding/RecordPanel.h"
#include "world/Injury.h"

// A kind of injury: its names in every language, its duration, ratios and
// percentages, its treatments, and its category, cause, age rule, common
// season and seriousness.
class InjuryPanel : public RecordPanel<Injury>
{
public:
    explicit InjuryPanel(wxWindow* parent);
};

#endif
