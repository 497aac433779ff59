#ifndef VEX_PANELS_CONTROLKIND_H
#define VEX_PANELS_CONTROLKIND_H

#include <wx/event.h>

#include <vector>

class wxClassInfo;
class wxWindow;

// The kinds of control a record panel binds to a field. Each kind fixes the
// control's class and the events that report the user's change.
enum class ControlKind {
    // The read-only texts (the first, third and fourth) have the window's
    // ground in their resource, so that none passes for a box to type in.
    kUniqueId, // read-only wxTextCtrl showing the record's unique ID; no change
    kLabel, // wxStaticText showing a text worked out from the subject; no change
    kShownText, // read-only wxTextCtrl showing a text of the subject; no change
    kLanguageText, // read-only wxTextCtrl showing a per-language text; edited with an Edit button
    kEditButton, // wxButton opening the language dialog for a per-language text
    kWindow, // any window (a notebook page, a tab) enabled as a whole by a rule; no change
    kText, // EditorTextCtrl, EditorTextChanged
    kSpin, // EditorSpinCtrl, EditorSpinChanged
    kSpinPanel, // SpinCtrlPanel (optional number), SpinPanelChanged
    kDouble, // DoubleSpinCtrl, DoubleSpinChanged
    kCheck, // wxCheckBox, check box clicked
    kChoice, // read-only wxComboBox of fixed choices carrying their values, combo box selected
    kIndexChoice, // read-only wxComboBox whose item index is the value, combo box selected
    kPicker, // RecordPicker, RecordPickerChanged
    kDate, // DatePanel, DatePanelChanged
    kRecordList, // RecordListPanel, RecordListAdded and RecordListRemoved
    kCheckGroup, // a window holding check boxes built in code, which share the field's item name
    kRelationships, // RelationshipPanel, which changes its holder itself; no change event here
    kColour, // ColourEditPanel, ColourChanged
    kKit, // KitEditPanel, KitChanged and KitRemoved
    kButton, // wxButton doing work on the subject (adding an item), button clicked
};

// The class a control of the kind must have.
const wxClassInfo* GetControlClass(ControlKind kind);
// The events that report a change; none for the kinds without one.
std::vector<wxEventType> GetChangeEvents(ControlKind kind);
// Whether the user changes the subject through a control of the kind (it
// is disabled while the values shown are not the subject's own).
bool IsEditingKind(ControlKind kind);
// Gives a control found or made for a row of the kind what every control
// of the kind needs: a fixed-choice box's open list highlights no item
// while the box shows none (panels/binding/FixedChoices.h), and the wheel
// changes a control that turns under it only while the keyboard is in it
// (editor/controls/WheelOnlyWithFocus.h).
void PrepareControl(ControlKind kind, wxWindow* control);
// Shows the kind's neutral value in the control (a list's detail controls
// while no entry is current), which reads as no value held: a spin without
// a number, an empty text, a clear box, no selection, no record, no date,
// a cleared optional number; 0 in a decimal. Other kinds keep what they
// show.
void ShowNeutralValue(ControlKind kind, wxWindow* control);

#endif
