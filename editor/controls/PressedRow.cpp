/*
 * Remembers which record a mouse press landed on and, if the list has since been reordered,
 * rewrites the press so it hits that record's new row. The constructor takes list, row and record,
 * so it must run while the old order is still on screen; Follow compares the record's present row
 * with that one. Positions pass through screen coordinates because the target may be a window
 * inside the list.
 */
#include "editor/controls/PressedRow.h"

#include "editor/search/BasePropertiedListCtrl.h"

#include <wx/event.h>
#include <wx/window.h>

#include <algorithm>

namespace {

BasePropertiedListCtrl* ListOf(const wxWindow* target)
{
    for (const wxWindow* window = target; window != nullptr && !window->IsTopLevel(); window = window->GetParent())
        if (auto* list = dynamic_cast<const BasePropertiedListCtrl*>(window))
            return const_cast<BasePropertiedListCtrl*>(list);
    return nullptr;
}

} // namespace

PressedRow::PressedRow(const wxWindow* target, const wxMouseEvent& press)
    : m_list(ListOf(target))
    , m_target(const_cast<wxWindow*>(target))
{
    if (m_list == nullptr)
        return;
    m_row = RowAt(target->ClientToScreen(press.GetPosition()));
    m_record = m_row >= 0 ? m_list->GetObject(m_row) : nullptr;
}

int PressedRow::RowAt(const wxPoint& screen) const
{
    const int count = m_list->GetObjectCount();
    const int first = static_cast<int>(std::max(m_list->GetTopItem(), 0L));
    // With first 10 and 8 rows per page, rows 10 to 19 are tested if they exist, which takes in
    // one cut off at the bottom.
    const int last = std::min(count, first + m_list->GetCountPerPage() + 2);
    for (int row = first; row < last; ++row) {
        wxRect rect;
        if (!m_list->GetItemRect(row, rect))
            continue;
        rect.SetPosition(m_list->ClientToScreen(rect.GetPosition()));
        if (rect.Contains(screen))
            return row;
    }
    return -1;
}

void PressedRow::Follow(wxMouseEvent& press) const
{
    if (m_list == nullptr || m_record == nullptr || m_target == nullptr)
        return;
    const int row = m_list->FindObjectRow(m_record);
    if (row < 0 || row == m_row)
        return;
    m_list->EnsureVisible(row);
    m_list->Update();
    wxRect rect;
    if (!m_list->GetItemRect(row, rect))
        return;
    const wxPoint middle = m_list->ClientToScreen(wxPoint(rect.x, rect.y + rect.height / 2));
    // Only y moves, so the press stays in the column it was made in.
    press.SetPosition(wxPoint(press.GetPosition().x, m_target->ScreenToClient(middle).y));
}
