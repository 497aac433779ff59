#ifndef VEX_EDITOR_CONTROLS_GRIDLINES_H
#define VEX_EDITOR_CONTROLS_GRIDLINES_H

#include <wx/defs.h>

class wxFlexGridSizer;
class wxScrolledWindow;

// The lines between the rows and the columns of a grid of cells that a
// wxFlexGridSizer lays out in a scrolled window, painted by the window: a
// line made of a native control costs about as much as a cell, and a
// table of a few hundred rows held thousands of them. A line's place is a
// spacer one pixel thick that stretches over its column (horizontal) or
// its row (vertical); the window paints every such spacer of its sizer.
class GridLines
{
public:
    // Has the window paint the lines of whatever grid it holds, now and
    // after every new grid. Once per window.
    static void PaintOn(wxScrolledWindow* window);
    // Adds a line's place as the grid's next item.
    static void Add(wxFlexGridSizer* grid, wxOrientation orientation);
};

#endif
