/*
 * Holds what depends on a control's kind: its window class, its change events, its preparation and
 * its neutral value. The functions keep no state and switch on the kind alone. Those that take a
 * window cast it without a check, so the caller must pass a control of the class GetControlClass
 * names. A new kind has to be considered in each function, because the fallbacks are quiet: a
 * plain wxWindow, no events, no wheel handling and no neutral value.
 */
#include "panels/binding/ControlKind.h"

#include "core/ShortDate.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/ChoiceListHighlight.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/DoubleSpinCtrl.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/controls/RecordListPanel.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/RelationshipPanel.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "editor/controls/WheelOnlyWithFocus.h"
#include "editor/kits/ColourEditPanel.h"
#include "editor/kits/KitEditPanel.h"
#include "panels/binding/FixedChoices.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The toolkit changes a control of the kind under the mouse wheel.
bool TurnsUnderTheWheel(ControlKind kind)
{
    // A kind left out here keeps the toolkit's own wheel behaviour, so scrolling a panel could
    // change its value by accident if the control reacts to the wheel.
    switch (kind) {
    case ControlKind::kSpin:
    case ControlKind::kSpinPanel:
    case ControlKind::kDouble:
    case ControlKind::kChoice:
    case ControlKind::kIndexChoice:
    case ControlKind::kDate:
        return true;
    default:
        return false;
    }
}

} // namespace

const wxClassInfo* GetControlClass(ControlKind kind)
{
    // Every kind is listed and there is no default, so a compiler that warns about unhandled
    // enumerators can report a new kind that was forgotten. The return after the switch only
    // serves values outside the enumeration.
    switch (kind) {
    case ControlKind::kUniqueId:
    case ControlKind::kShownText:
    case ControlKind::kLanguageText:
        return wxCLASSINFO(wxTextCtrl);
    case ControlKind::kLabel:
        return wxCLASSINFO(wxStaticText);
    case ControlKind::kEditButton:
    case ControlKind::kButton:
        return wxCLASSINFO(wxButton);
    // wxWindow is the base of all controls, so these two kinds ask for no particular class.
    case ControlKind::kWindow:
    case ControlKind::kCheckGroup:
        return wxCLASSINFO(wxWindow);
    case ControlKind::kText:
        return wxCLASSINFO(EditorTextCtrl);
    case ControlKind::kSpin:
        return wxCLASSINFO(EditorSpinCtrl);
    case ControlKind::kSpinPanel:
        return wxCLASSINFO(SpinCtrlPanel);
    case ControlKind::kDouble:
        return wxCLASSINFO(DoubleSpinCtrl);
    case ControlKind::kCheck:
        return wxCLASSINFO(wxCheckBox);
    case ControlKind::kChoice:
    case ControlKind::kIndexChoice:
        return wxCLASSINFO(wxComboBox);
    case ControlKind::kPicker:
        return wxCLASSINFO(RecordPicker);
    case ControlKind::kDate:
        return wxCLASSINFO(DatePanel);
    case ControlKind::kRecordList:
        return wxCLASSINFO(RecordListPanel);
    case ControlKind::kRelationships:
        return wxCLASSINFO(RelationshipPanel);
    case ControlKind::kColour:
        return wxCLASSINFO(ColourEditPanel);
    case ControlKind::kKit:
        return wxCLASSINFO(KitEditPanel);
    }
    return wxCLASSINFO(wxWindow);
}

std::vector<wxEventType> GetChangeEvents(ControlKind kind)
{
    // A kind can have more than one event, as record lists and kits do, so a caller must bind all
    // those returned to see every change.
    switch (kind) {
    case ControlKind::kEditButton:
    case ControlKind::kButton:
        return { wxEVT_BUTTON };
    case ControlKind::kText:
        return { EditorTextChanged };
    case ControlKind::kSpin:
        return { EditorSpinChanged };
    case ControlKind::kSpinPanel:
        return { SpinPanelChanged };
    case ControlKind::kDouble:
        return { DoubleSpinChanged };
    // A group sends no event itself: the check boxes inside it do, and their command events travel
    // up through the parents.
    case ControlKind::kCheck:
    case ControlKind::kCheckGroup:
        return { wxEVT_CHECKBOX };
    case ControlKind::kChoice:
    case ControlKind::kIndexChoice:
        return { wxEVT_COMBOBOX };
    case ControlKind::kPicker:
        return { RecordPickerChanged };
    case ControlKind::kDate:
        return { DatePanelChanged };
    case ControlKind::kRecordList:
        return { RecordListAdded, RecordListRemoved };
    case ControlKind::kColour:
        return { ColourChanged };
    case ControlKind::kKit:
        return { KitChanged, KitRemoved };
    // An empty answer also matters to IsEditingKind, which takes a kind without events as one that
    // only displays.
    default:
        return {};
    }
}

bool IsEditingKind(ControlKind kind)
{
    // This panel changes its holder itself and has no event listed above, so the test below alone
    // would take it for a display.
    if (kind == ControlKind::kRelationships)
        return true;
    // An Edit button is left out although it has an event, as it only opens the language dialog. A
    // kButton does count: its list holds wxEVT_BUTTON and it is not the excluded kind, so the
    // answer is true.
    return !GetChangeEvents(kind).empty() && kind != ControlKind::kEditButton;
}

void PrepareControl(ControlKind kind, wxWindow* control)
{
    // Both choice kinds also turn under the wheel, so a combo box gets this treatment and the next
    // one.
    if (kind == ControlKind::kChoice || kind == ControlKind::kIndexChoice)
        HighlightNoItemUntilChosen(static_cast<wxComboBox*>(control));
    if (TurnsUnderTheWheel(kind))
        TakeWheelOnlyWithFocus(control);
}

void ShowNeutralValue(ControlKind kind, wxWindow* control)
{
    switch (kind) {
    case ControlKind::kShownText:
    case ControlKind::kText:
        // ChangeValue sends no text event, unlike SetValue, so blanking the box is not mistaken
        // for typing by the user.
        static_cast<wxTextCtrl*>(control)->ChangeValue(wxString());
        break;
    case ControlKind::kLabel:
        static_cast<wxStaticText*>(control)->SetLabel(wxString());
        break;
    case ControlKind::kSpin:
        // No number: any number there would read as a value held.
        static_cast<EditorSpinCtrl*>(control)->SetValue(wxString());
        break;
    case ControlKind::kSpinPanel: {
        auto* spin = static_cast<SpinCtrlPanel*>(control);
        // The panel is asked for its own marker of an absent number, so no ordinary number is
        // shown in its place.
        spin->SetValue(spin->GetInvalidValue());
        break;
    }
    case ControlKind::kDouble:
        static_cast<DoubleSpinCtrl*>(control)->SetValue(0);
        break;
    case ControlKind::kCheck:
        // Setting a check box from code sends no wxEVT_CHECKBOX, so clearing it does not write
        // false into a subject.
        static_cast<wxCheckBox*>(control)->SetValue(false);
        break;
    case ControlKind::kChoice:
    case ControlKind::kIndexChoice:
        ClearChoice(static_cast<wxComboBox*>(control));
        break;
    case ControlKind::kPicker:
        static_cast<RecordPicker*>(control)->SetRecord(nullptr);
        break;
    case ControlKind::kDate:
        static_cast<DatePanel*>(control)->SetDate(ShortDate::GetNullDate());
        break;
    // Buttons, lists, colours and kits end here, and so do the unique ID and per-language texts:
    // they keep their content until they are next shown.
    default:
        break;
    }
}
