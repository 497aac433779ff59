#ifndef VEX_PANELS_COMPETITIONHISTORYPANEL_H
#define VEX_PANELS_COMPETITIONHISTORYPANEL_H

#include "panels/competitions/CompetitionPanel.h"

// A competition's seasons in one grid: a row per line with its year and
// the teams placed first, second and third, in the competition's order.
class CompetitionHistoryPanel : public CompetitionPanel
{
public:
    explicit CompetitionHistoryPanel(wxWindow* parent);
};

#endif
