#ifndef VEX_EDITOR_PROPERTIEDDROPTARGET_H
#define VEX_EDITOR_PROPERTIEDDROPTARGET_H

#include <wx/dnd.h>

#include <functional>

class Propertied;
class wxListCtrl;

// Takes list objects dropped on a list of this program: the list scrolls a
// row when a drag nears its top or bottom edge, and a drop is handed to the
// list with its point. Data that names no object of the drag in progress
// is refused. The target knows the list only as a list control and the
// drop as a call back, so the list that owns it is the only one that
// knows both.
class PropertiedDropTarget : public wxDropTarget
{
public:
    using Deliver = std::function<void(Propertied* object, wxCoord x, wxCoord y)>;

    PropertiedDropTarget(wxListCtrl* list, Deliver deliver);

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult defaultResult) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult defaultResult) override;

    // Hands the object named by the data received to the list as dropped at
    // the point; wxDragNone, with nothing sent, when it names none.
    wxDragResult DeliverDrop(wxCoord x, wxCoord y);

private:
    wxListCtrl* m_list;
    Deliver m_deliver;
};

#endif
