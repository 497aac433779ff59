#ifndef VEX_PANELS_CLUBFINANCEPANEL_H
#define VEX_PANELS_CLUBFINANCEPANEL_H

#include "panels/clubs/ClubPanel.h"

// A club's money: balance, the main team's budgets, benefactor, future
// income, rental, PLC status and ticket prices, then four grids: the main
// team's debts and the club's buy-back clauses, next-sale percentages and
// appearance money. The budgets live in the main team's debt of source 0,
// which the debt grid never lists.
class ClubFinancePanel : public ClubPanel
{
public:
    explicit ClubFinancePanel(wxWindow* parent);
};

#endif
