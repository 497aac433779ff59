#ifndef VEX_PANELS_AWARDDETAILSPANEL_H
#define VEX_PANELS_AWARDDETAILSPANEL_H

#include "panels/awards/AwardPanel.h"

// An award's names in every language, its colours, reputations and where
// it belongs: continent, nation and competition.
class AwardDetailsPanel : public AwardPanel
{
public:
    explicit AwardDetailsPanel(wxWindow* parent);
};

#endif
