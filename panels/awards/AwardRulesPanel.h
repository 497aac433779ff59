#ifndef VEX_PANELS_AWARDRULESPANEL_H
#define VEX_PANELS_AWARDRULESPANEL_H

#include "panels/awards/AwardPanel.h"

// An award's rules: its type, when it is given, who may receive it
// (person kind, ages, position, side, formation of a squad), how the
// winner is chosen and whether a previous winner may win again. Each rule
// is enabled only while it applies; choosing the type, the date rule, the
// recipient or the voting shows at once what applies and what the award
// cleared.
class AwardRulesPanel : public AwardPanel
{
public:
    explicit AwardRulesPanel(wxWindow* parent);
};

#endif
