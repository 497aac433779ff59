#ifndef VEX_PANELS_NONPLAYINGHISTORYPANEL_H
#define VEX_PANELS_NONPLAYINGHISTORYPANEL_H

#include "panels/people/PersonPanel.h"

// A person's career as staff, a post per line: the person's non-playing
// history in a list that takes its own lines dragged to another row, and
// the selected post's club, dates and job. A double click shows the
// post's club.
class NonPlayingHistoryPanel : public PersonPanel
{
public:
    explicit NonPlayingHistoryPanel(wxWindow* parent);
};

#endif
