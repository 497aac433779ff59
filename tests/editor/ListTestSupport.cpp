/*
 * Gives list tests a frame that records what their lists send, and functions to drive and read a
 * list. SendListEvent feeds a native notification to the list; if the list answers with one of its
 * own command events, that travels up to the frame and Note stores it in m_events. CutHeaders
 * stands apart and measures whether the column titles fit.
 */
#include "editor/ListTestSupport.h"

#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/search/PropertiedClientData.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/renderer.h>

ListFrame::ListFrame()
    : wxFrame(nullptr, wxID_ANY, wxS("Lists"), wxDefaultPosition, wxSize(700, 400))
{
    // The types are plain run-time values, so wxEventTypeTag is needed to tell Bind which event
    // class Note takes.
    for (wxEventType type : { PropertiedListSelected, PropertiedListActivated, PropertiedListDelete,
             PropertiedObjectDropped, RecordListSelected, RecordListActivated, RecordListDelete })
        Bind(wxEventTypeTag<wxCommandEvent>(type), &ListFrame::Note, this);
    Show();
}

void ListFrame::Note(wxCommandEvent& event)
{
    SentEvent sent { event.GetEventType(), event.GetId(), event.GetInt(), event.GetEventObject(), nullptr,
        nullptr };
    // The cast gives null for absent client data or another type, and the field then stays null.
    // Only the pointer is stored, so the object must outlive the test's use of m_events.
    if (auto* data = dynamic_cast<PropertiedClientData*>(event.GetClientObject()))
        sent.object = data->GetObject();
    if (auto* data = dynamic_cast<DBRecordClientData*>(event.GetClientObject()))
        sent.record = data->GetRecord();
    m_events.push_back(sent);
}

bool ListFrame::SendListEvent(wxListCtrl* list, wxEventType type, long item, int column, int key)
{
    wxListEvent event(type, list->GetId());
    event.SetEventObject(list);
    event.m_itemIndex = item;
    event.m_col = column;
    event.m_code = key;
    // The handlers run before this returns, so m_events can be checked straight away. The
    // selection in the control itself is not changed by this.
    return list->GetEventHandler()->ProcessEvent(event);
}

std::vector<wxString> ListFrame::RowTexts(wxListCtrl* list, long row)
{
    std::vector<wxString> texts;
    for (int column = 0; column < list->GetColumnCount(); ++column)
        texts.push_back(list->GetItemText(row, column));
    return texts;
}

std::vector<wxString> CutHeaders(wxListCtrl* list)
{
    std::vector<wxString> cut;
    // The drawing is thrown away and only the returned width counts, so one pixel is enough.
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(list->GetFont());
    for (int column = 0; column < list->GetColumnCount(); ++column) {
        wxListItem item;
        // GetColumn fills in only the fields named by the mask.
        item.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(column, item);
        if (item.GetText().empty())
            continue;
        wxHeaderButtonParams params;
        params.m_labelText = item.GetText();
        params.m_labelFont = list->GetFont();
        const wxHeaderSortIconType arrow = list->GetSortIndicator() != column ? wxHDR_SORT_ICON_NONE
            : list->IsAscendingSortIndicator()                                 ? wxHDR_SORT_ICON_UP
                                                                               : wxHDR_SORT_ICON_DOWN;
        // Far wider than a usual title, so that the room does not limit the answer.
        const wxRect room(0, 0, 1000, 2 * list->GetCharHeight());
        const int needed = wxRendererNative::Get().DrawHeaderButton(list, dc, room, 0, arrow, &params);
        // The second test also catches a column no wider than its bare text: 60 pixels of text in
        // a column of 60 count as cut, even if the renderer asks for no more.
        if (list->GetColumnWidth(column) < needed || list->GetColumnWidth(column) <= dc.GetTextExtent(item.GetText()).x)
            cut.push_back(item.GetText());
    }
    return cut;
}
