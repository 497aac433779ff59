#ifndef VEX_EDITOR_EDITOREVENTS_H
#define VEX_EDITOR_EDITOREVENTS_H

#include <wx/event.h>

// The command event types of the editor's own controls, each a new event
// type number made once at program start. A control sends its event with
// its window id, itself as event object and the value as the event's
// integer, string or client object (valid only during the call), through
// its own event handler, so it climbs to the panel or dialog that holds it.
// Owners bind them in their static event tables:
//     EVT_COMMAND(XRCID("Finishing"), EditorSpinChanged, PlayerDataPanel::OnFinishing)
// A value set from code is never reported.

// BasePropertiedListCtrl: a dragged object dropped on the list; client
// object a PropertiedClientData, integer the target row.
wxDECLARE_EVENT(PropertiedObjectDropped, wxCommandEvent);
// PropertiedListCtrl: row selected, activated, Delete pressed; client
// object a PropertiedClientData.
wxDECLARE_EVENT(PropertiedListSelected, wxCommandEvent);
wxDECLARE_EVENT(PropertiedListActivated, wxCommandEvent);
wxDECLARE_EVENT(PropertiedListDelete, wxCommandEvent);
// ClickableLabel: left button pressed on the label.
wxDECLARE_EVENT(LabelClicked, wxCommandEvent);
// ColourEditPanel: a colour was chosen; client object a ColourClientData.
wxDECLARE_EVENT(ColourChanged, wxCommandEvent);
// KitEditPanel: the kit changed (client object a KitClientData) or was removed.
wxDECLARE_EVENT(KitChanged, wxCommandEvent);
wxDECLARE_EVENT(KitRemoved, wxCommandEvent);
// DatePanel: the date or its enable box changed; client object the panel's
// DateClientData (the null date when unticked).
wxDECLARE_EVENT(DatePanelChanged, wxCommandEvent);
// DBRecordListCtrl (RecordListSelected also DBRecordListBox): row selected,
// activated, Delete pressed; client object a DBRecordClientData.
wxDECLARE_EVENT(RecordListSelected, wxCommandEvent);
wxDECLARE_EVENT(RecordListActivated, wxCommandEvent);
wxDECLARE_EVENT(RecordListDelete, wxCommandEvent);
// RecordPicker: the picked record changed, or its name was clicked;
// client object a DBRecordClientData.
wxDECLARE_EVENT(RecordPickerChanged, wxCommandEvent);
wxDECLARE_EVENT(ShowRecordRequested, wxCommandEvent);
// RecordListPanel: a record was added or removed; client object a
// DBRecordClientData.
wxDECLARE_EVENT(RecordListAdded, wxCommandEvent);
wxDECLARE_EVENT(RecordListRemoved, wxCommandEvent);
// DoubleSpinCtrl and DoubleTextCtrl: a new value; string the text.
wxDECLARE_EVENT(DoubleSpinChanged, wxCommandEvent);
wxDECLARE_EVENT(DoubleTextChanged, wxCommandEvent);
// EditorDateCtrl: lost the focus.
wxDECLARE_EVENT(EditorDateChanged, wxCommandEvent);
// EditorSpinCtrl: a value was committed; integer the value.
wxDECLARE_EVENT(EditorSpinChanged, wxCommandEvent);
// EditorTextCtrl: text was committed; string the text.
wxDECLARE_EVENT(EditorTextChanged, wxCommandEvent);
// SpinCtrlPanel: integer the new number.
wxDECLARE_EVENT(SpinPanelChanged, wxCommandEvent);
// SectionsTreeCtrl: a section was chosen; client object a SectionClientData.
wxDECLARE_EVENT(SectionSelected, wxCommandEvent);
// TablePanel: add a row, delete a row, rows were deleted.
wxDECLARE_EVENT(TableRowAdd, wxCommandEvent);
wxDECLARE_EVENT(TableRowDelete, wxCommandEvent);
wxDECLARE_EVENT(TableRowsDeleted, wxCommandEvent);

// Sends a command event of type from control as described above and
// answers whether a handler processed it.
bool SendControlEvent(
    wxWindow* control, wxEventType type, int value = 0, wxClientData* clientObject = nullptr);
bool SendControlEvent(wxWindow* control, wxEventType type, const wxString& text);

#endif
