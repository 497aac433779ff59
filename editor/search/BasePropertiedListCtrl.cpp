#include "editor/search/BasePropertiedListCtrl.h"

#include "core/DatabaseRecord.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "editor/base/EditorEvents.h"
#include "editor/search/PropertiedClientData.h"
#include "editor/search/PropertiedDataObject.h"
#include "editor/search/PropertiedDropTarget.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dnd.h>
#include <wx/renderer.h>

#include <algorithm>

// clang-format off
wxBEGIN_EVENT_TABLE(BasePropertiedListCtrl, wxListCtrl)
    EVT_LIST_ITEM_FOCUSED(wxID_ANY, BasePropertiedListCtrl::OnItemFocused)
    EVT_LIST_ITEM_SELECTED(wxID_ANY, BasePropertiedListCtrl::OnItemSelected)
    EVT_LIST_ITEM_ACTIVATED(wxID_ANY, BasePropertiedListCtrl::OnItemActivated)
    EVT_SIZE(BasePropertiedListCtrl::OnSize)
    EVT_LIST_COL_CLICK(wxID_ANY, BasePropertiedListCtrl::OnColumnClick)
    EVT_LIST_KEY_DOWN(wxID_ANY, BasePropertiedListCtrl::OnListKeyDown)
    EVT_LIST_BEGIN_DRAG(wxID_ANY, BasePropertiedListCtrl::OnBeginDrag)
wxEND_EVENT_TABLE()
    // clang-format on

    BasePropertiedListCtrl::BasePropertiedListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
        const wxSize& size, long style, const wxString& name, bool allowDrag)
{
    Create(parent, id, pos, size, style, name, allowDrag);
}

bool BasePropertiedListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
    long style, const wxString& name, bool allowDrag)
{
    const bool created = wxListCtrl::Create(parent, id, pos, size,
        style | wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL, wxDefaultValidator, name);
    if (!created)
        return false;
    RebuildColumns();
    if (allowDrag)
        SetDropTarget(new PropertiedDropTarget(
            this, [this](Propertied* object, wxCoord x, wxCoord y) { SendObjectDropped(object, x, y); }));
    return true;
}

void BasePropertiedListCtrl::SetColumns(const PropertyColumnList& columns)
{
    m_columns = columns;
    RebuildColumns();
}

void BasePropertiedListCtrl::RebuildColumns()
{
    for (int column = GetColumnCount() - 1; column >= 0; --column)
        DeleteColumn(column);
    if (m_columns.GetCount() == 0) {
        SetWindowStyleFlag(GetWindowStyleFlag() | wxLC_NO_HEADER);
        InsertColumn(0, _("Name"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
        FitSingleColumn();
        return;
    }
    SetWindowStyleFlag(GetWindowStyleFlag() & ~wxLC_NO_HEADER);
    for (unsigned int i = 0; i < m_columns.GetCount(); ++i) {
        const PropertyColumn* column = m_columns.Item(i);
        const int width = std::max(column->GetWidth(), HeaderWidth(column->GetHeader()));
        InsertColumn(static_cast<long>(i), column->GetHeader(), wxLIST_FORMAT_LEFT, width);
    }
    ShowSortColumn();
}

// A configured width is a wish: the header's text is read whole whatever
// the font and the language make of it. The toolkit's header renderer
// answers the width it draws a header in, margins and sort arrow included
// (any column may come to carry the arrow).
int BasePropertiedListCtrl::HeaderWidth(const wxString& header) const
{
    if (header.empty())
        return 0;
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(GetFont());
    wxHeaderButtonParams params;
    params.m_labelText = header;
    params.m_labelFont = GetFont();
    auto* self = const_cast<BasePropertiedListCtrl*>(this);
    const wxRect room(0, 0, 4 * dc.GetTextExtent(header).x + 100, 2 * GetCharHeight());
    return wxRendererNative::Get().DrawHeaderButton(self, dc, room, 0, wxHDR_SORT_ICON_UP, &params);
}

void BasePropertiedListCtrl::ShowSortColumn()
{
    const uint32_t sorted = GetSortProperty();
    for (unsigned int i = 0; i < m_columns.GetCount(); ++i) {
        if (sorted != vex::kNullCode && m_columns.Item(i)->GetProperty() == sorted) {
            ShowSortIndicator(static_cast<int>(i), !IsSortDescending());
            return;
        }
    }
    RemoveSortIndicator();
}

void BasePropertiedListCtrl::FitSingleColumn()
{
    if (m_columns.GetCount() == 0 && GetColumnCount() > 0)
        SetColumnWidth(0, GetClientSize().x);
}

void BasePropertiedListCtrl::RefreshItems()
{
    DeleteAllItems();
    m_selectedRow = -1;
    m_selectedObject = nullptr;
    SetItemCount(GetObjectCount());
    if (m_columns.GetCount() > 0)
        ShowSortColumn();
    Refresh();
}

void BasePropertiedListCtrl::RefreshSelectedItem()
{
    if (m_selectedRow >= 0 && m_selectedRow < GetItemCount())
        RefreshItem(m_selectedRow);
}

int BasePropertiedListCtrl::SelectObject(Propertied* object)
{
    const int row = FindObjectRow(object);
    if (row < 0)
        return -1;
    const long state = wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED;
    SetItemState(row, state, state);
    // A row the list had made current and selected already sends no event.
    if (m_selectedRow != row) {
        wxListEvent event(wxEVT_LIST_ITEM_SELECTED, GetId());
        event.SetEventObject(this);
        event.m_itemIndex = row;
        TakeRow(event);
    }
    EnsureVisible(row);
    return row;
}

int BasePropertiedListCtrl::FindObjectRow(const Propertied* object) const
{
    if (object == nullptr)
        return -1;
    const int count = GetObjectCount();
    for (int row = 0; row < count; ++row) {
        if (GetObject(row) == object)
            return row;
    }
    return -1;
}

uint32_t BasePropertiedListCtrl::GetColumnProperty(int column) const
{
    const PropertyColumn* configured
        = column >= 0 ? m_columns.Item(static_cast<unsigned int>(column)) : nullptr;
    return configured != nullptr ? configured->GetProperty() : vex::FourCC("name");
}

wxString BasePropertiedListCtrl::OnGetItemText(long item, long column) const
{
    const Propertied* object = GetObject(static_cast<int>(item));
    if (object == nullptr)
        return wxString();
    PropertyValue value;
    SetPropertyContext(m_contextObject);
    object->GetProperty(GetColumnProperty(static_cast<int>(column)), value);
    SetPropertyContext(nullptr);
    wxString text = value.AsString();
    FitTextToColumn(text, column);
    return text;
}

// The list itself cuts a text too wide for its column one character at a
// time, measuring each; for the long texts of a narrow column (a person's
// positions) that is most of the cost of drawing a page. A text that looks
// too wide is cut here instead, measured once, to the room the list leaves
// for a cell's text, so the list draws it as it is.
void BasePropertiedListCtrl::FitTextToColumn(wxString& text, long column) const
{
    // What the list keeps of a column's width beside its text, and a pixel
    // or two more, so a measurement rounded the other way still fits.
    constexpr int kCellMargin = 8 + 2;
    const int room = GetColumnWidth(static_cast<int>(column)) - kCellMargin;
    if (room <= 0)
        return;
    if (m_charWidth <= 0)
        m_charWidth = std::max(1, GetCharWidth());
    if (static_cast<int>(text.length()) * m_charWidth <= room)
        return;
    wxClientDC dc(const_cast<BasePropertiedListCtrl*>(this));
    dc.SetFont(GetFont());
    text = wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, room);
}

void BasePropertiedListCtrl::SendObjectDropped(Propertied* object, wxCoord x, wxCoord y)
{
    int flags = 0;
    long row = HitTest(wxPoint(x, y), flags);
    if ((flags & wxLIST_HITTEST_NOWHERE) != 0 || row < 0)
        row = GetItemCount() - 1;
    PropertiedClientData data(object);
    SendControlEvent(this, PropertiedObjectDropped, static_cast<int>(row), &data);
}

void BasePropertiedListCtrl::OnItemFocused(wxListEvent& event)
{
    TakeRow(event);
}

// Taking the focus makes the first row current without a focus event, so a
// click on it only selects it.
void BasePropertiedListCtrl::OnItemSelected(wxListEvent& event)
{
    TakeRow(event);
}

void BasePropertiedListCtrl::TakeRow(wxListEvent& event)
{
    const int row = static_cast<int>(event.GetIndex());
    if (row == m_selectedRow && GetObject(row) == m_selectedObject)
        return;
    m_selectedRow = row;
    m_selectedObject = GetObject(row);
    OnObjectSelected(event);
}

void BasePropertiedListCtrl::OnItemActivated(wxListEvent& event)
{
    m_selectedRow = static_cast<int>(event.GetIndex());
    m_selectedObject = GetObject(m_selectedRow);
    OnObjectActivated(event);
}

void BasePropertiedListCtrl::OnSize(wxSizeEvent& event)
{
    FitSingleColumn();
    event.Skip();
}

void BasePropertiedListCtrl::OnColumnClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (column < 0 || static_cast<unsigned int>(column) >= m_columns.GetCount())
        return;
    const uint32_t property = GetColumnProperty(column);
    if (property == GetSortProperty()) {
        SetSortDescending(!IsSortDescending());
    } else {
        SetSortProperty(property);
        SetSortDescending(false);
    }
    Sort();
    RefreshItems();
}

void BasePropertiedListCtrl::OnListKeyDown(wxListEvent& event)
{
    event.Skip();
    const int key = event.GetKeyCode();
    if (key == WXK_DELETE || key == WXK_NUMPAD_DELETE)
        OnDeleteKey(event);
}

void BasePropertiedListCtrl::OnBeginDrag(wxListEvent&)
{
    if (GetDropTarget() == nullptr || m_selectedObject == nullptr)
        return;
    // The data names the object by a token of this drag, valid until the
    // drag ends: a drop can only deliver an object of this program's drag.
    PropertiedDataObject data(m_selectedObject);
    wxDropSource source(data, this);
    source.DoDragDrop(wxDrag_CopyOnly);
}
