#ifndef VEX_EDITOR_PROPERTIEDDROPTARGET_H
#define VEX_EDITOR_PROPERTIEDDROPTARGET_H

#include <wx/dnd.h>

class BasePropertiedListCtrl;

// Takes list objects dropped on a list of this program: the list scrolls a
// row when a drag nears its top or bottom edge, and a drop is handed to the
// list with its point. Data that names no object of the drag in progress
// is refused.
class PropertiedDropTarget : public wxDropTarget
{
public:
    explicit PropertiedDropTarget(BasePropertiedListCtrl* list);

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult defaultResult) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult defaultResult) override;

    // Hands the object named by the data received to the list as dropped at
    // the point; wxDragNone, with nothing sent, when it names none.
    wxDragResult DeliverDrop(wxCoord x, wxCoord y);

private:
    BasePropertiedListCtrl* m_list;
};

#endif
