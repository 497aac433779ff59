/*
 * Defines the event types of the editor's own controls and the one route by which they are sent.
 * Both public senders fill a command event with the control's id and a value, then share a helper
 * that names the control as source and has the event processed at once. Handlers have therefore
 * run by the time a sender returns.
 */
#include "editor/base/EditorEvents.h"

#include <wx/window.h>

// The numbers are handed out while the program starts, so they cannot be case labels and must not
// be stored between runs.
wxDEFINE_EVENT(PropertiedObjectDropped, wxCommandEvent);
wxDEFINE_EVENT(PropertiedListSelected, wxCommandEvent);
wxDEFINE_EVENT(PropertiedListActivated, wxCommandEvent);
wxDEFINE_EVENT(PropertiedListDelete, wxCommandEvent);
wxDEFINE_EVENT(LabelClicked, wxCommandEvent);
wxDEFINE_EVENT(ColourChanged, wxCommandEvent);
wxDEFINE_EVENT(KitChanged, wxCommandEvent);
wxDEFINE_EVENT(KitRemoved, wxCommandEvent);
wxDEFINE_EVENT(DatePanelChanged, wxCommandEvent);
wxDEFINE_EVENT(RecordListSelected, wxCommandEvent);
wxDEFINE_EVENT(RecordListActivated, wxCommandEvent);
wxDEFINE_EVENT(RecordListDelete, wxCommandEvent);
wxDEFINE_EVENT(RecordPickerChanged, wxCommandEvent);
wxDEFINE_EVENT(ShowRecordRequested, wxCommandEvent);
wxDEFINE_EVENT(RecordListAdded, wxCommandEvent);
wxDEFINE_EVENT(RecordListRemoved, wxCommandEvent);
wxDEFINE_EVENT(DoubleSpinChanged, wxCommandEvent);
wxDEFINE_EVENT(DoubleTextChanged, wxCommandEvent);
wxDEFINE_EVENT(EditorDateChanged, wxCommandEvent);
wxDEFINE_EVENT(EditorSpinChanged, wxCommandEvent);
wxDEFINE_EVENT(EditorTextChanged, wxCommandEvent);
wxDEFINE_EVENT(SpinPanelChanged, wxCommandEvent);
wxDEFINE_EVENT(SectionSelected, wxCommandEvent);
wxDEFINE_EVENT(TableRowAdd, wxCommandEvent);
wxDEFINE_EVENT(TableRowDelete, wxCommandEvent);
wxDEFINE_EVENT(TableRowsDeleted, wxCommandEvent);

namespace {
bool Send(wxWindow* control, wxCommandEvent& event)
{
    event.SetEventObject(control);
    // Going through the window's handler chain lets handlers pushed onto the control see the event
    // first. A handler that skips the event leaves it counted as unprocessed, so the answer can be
    // false although one ran.
    return control->GetEventHandler()->ProcessEvent(event);
}
}

bool SendControlEvent(wxWindow* control, wxEventType type, int value, wxClientData* clientObject)
{
    wxCommandEvent event(type, control->GetId());
    event.SetInt(value);
    // The event only borrows the object and does not delete it, so the caller keeps ownership and
    // may pass one from its own stack.
    event.SetClientObject(clientObject);
    return Send(control, event);
}

bool SendControlEvent(wxWindow* control, wxEventType type, const wxString& text)
{
    wxCommandEvent event(type, control->GetId());
    event.SetString(text);
    return Send(control, event);
}
