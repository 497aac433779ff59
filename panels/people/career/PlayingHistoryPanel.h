#ifndef VEX_PANELS_PLAYINGHISTORYPANEL_H
#define VEX_PANELS_PLAYINGHISTORYPANEL_H

#include "panels/people/PersonPanel.h"

// A player's career, a season per line: the person's playing history in a
// list that takes its own lines dragged to another row, and the selected
// season's year, club team, loan flag, appearances, goals and fee. A
// double click shows the season's club.
class PlayingHistoryPanel : public PersonPanel
{
public:
    explicit PlayingHistoryPanel(wxWindow* parent);
};

#endif
