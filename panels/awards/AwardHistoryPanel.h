#ifndef VEX_PANELS_AWARDHISTORYPANEL_H
#define VEX_PANELS_AWARDHISTORYPANEL_H

#include "panels/awards/AwardPanel.h"

// An award's winners, a line per year sorted by year, and the line
// selected: for each of the first three places a person, a name (kept for
// a place without a person), a value and a club. Activating a line shows
// its winner.
class AwardHistoryPanel : public AwardPanel
{
public:
    explicit AwardHistoryPanel(wxWindow* parent);
};

#endif
