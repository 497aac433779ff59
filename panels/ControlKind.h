#ifndef VEX_PANELS_CONTROLKIND_H
#define VEX_PANELS_CONTROLKIND_H

#include <wx/event.h>

class wxClassInfo;

// The kinds of control a record panel binds to a field. Each kind fixes the
// control's class and the event that reports the user's change.
enum class ControlKind {
    kUniqueId, // wxTextCtrl showing the record's unique ID; no change
    kLabel, // wxStaticText showing a text worked out from the subject; no change
    kLanguageText, // wxTextCtrl showing a per-language text; edited with an Edit button
    kEditButton, // wxButton opening the language dialog for a per-language text
    kText, // EditorTextCtrl, EditorTextChanged
    kSpin, // EditorSpinCtrl, EditorSpinChanged
    kSpinPanel, // SpinCtrlPanel (optional number), SpinPanelChanged
    kDouble, // DoubleSpinCtrl, DoubleSpinChanged
    kCheck, // wxCheckBox, check box clicked
    kChoice, // read-only wxComboBox of fixed choices, combo box selected
    kPicker, // DBRecordPanel, RecordPanelChanged
    kDate, // DatePanel, DatePanelChanged
};

// The class a control of the kind must have.
const wxClassInfo* GetControlClass(ControlKind kind);
// The event that reports a change; wxEVT_NULL for the kinds without one.
wxEventType GetChangeEvent(ControlKind kind);
// Whether the user changes the record through a control of the kind.
bool IsEditingKind(ControlKind kind);

#endif
