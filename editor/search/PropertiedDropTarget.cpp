/*
 * Receives a dragged object over a list control, scrolling the list on the way and passing the
 * drop to a callback.
 */
#include "editor/search/PropertiedDropTarget.h"

#include "editor/search/PropertiedDataObject.h"

#include <wx/listctrl.h>

#include <utility>

PropertiedDropTarget::PropertiedDropTarget(wxListCtrl* list, Deliver deliver)
    : wxDropTarget(new PropertiedDataObject)
    , m_list(list)
    , m_deliver(std::move(deliver))
{
}

wxDragResult PropertiedDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult)
{
    int flags = 0;
    const long row = m_list->HitTest(wxPoint(x, y), flags);
    const long top = m_list->GetTopItem();
    const long perPage = m_list->GetCountPerPage();
    // With top row 10 and 20 rows per page, hovering over row 10 brings row 9 into view, and over
    // row 30, just past the last full row, brings row 31. A point on no row gives -1 and matches
    // neither branch.
    if (row > 0 && row == top)
        m_list->EnsureVisible(row - 1);
    else if (row >= 0 && row == top + perPage && row + 1 < m_list->GetItemCount())
        m_list->EnsureVisible(row + 1);
    return wxDragCopy;
}

wxDragResult PropertiedDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult)
{
    // GetData copies the dragged data into the target's own data object, which DeliverDrop then
    // reads.
    if (!GetData())
        return wxDragNone;
    return DeliverDrop(x, y);
}

wxDragResult PropertiedDropTarget::DeliverDrop(wxCoord x, wxCoord y)
{
    const auto* data = dynamic_cast<const PropertiedDataObject*>(GetDataObject());
    Propertied* object = data != nullptr ? data->GetObject() : nullptr;
    if (object == nullptr)
        return wxDragNone;
    m_deliver(object, x, y);
    return wxDragCopy;
}
