#include "editor/controls/GridLines.h"

#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/pen.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace {

// What marks a spacer as a line's place.
class LineMark : public wxObject
{
};

void PaintLines(wxScrolledWindow* window)
{
    wxPaintDC dc(window);
    wxSizer* grid = window->GetSizer();
    if (grid == nullptr)
        return;
    window->DoPrepareDC(dc);
    // The last layout put the grid at the scrolled position of the origin;
    // the places are drawn where they are in the unscrolled window.
    const wxPoint origin = grid->GetPosition();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW)));
    for (wxSizerItem* item : grid->GetChildren())
        if (item->IsSpacer() && dynamic_cast<const LineMark*>(item->GetUserData()) != nullptr) {
            const wxRect place = item->GetRect();
            dc.DrawRectangle(place.GetPosition() - origin, place.GetSize());
        }
}

} // namespace

void GridLines::PaintOn(wxScrolledWindow* window)
{
    window->Bind(wxEVT_PAINT, [window](wxPaintEvent&) { PaintLines(window); });
}

void GridLines::Add(wxFlexGridSizer* grid, wxOrientation orientation)
{
    const wxSize thickness = orientation == wxHORIZONTAL ? wxSize(0, 1) : wxSize(1, 0);
    grid->Add(thickness.x, thickness.y, 0, wxEXPAND, 0, new LineMark);
}
