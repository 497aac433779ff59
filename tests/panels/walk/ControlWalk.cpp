/*
 * Reads and enters values through the editor's controls the way a user would, and compares what
 * came of it. ShownValue() and EnterValue() find out a control's class by dynamic_cast; entering
 * sets the control and then sends the event its handlers wait for, since setting alone would not
 * reach the record. Lists of records are changed through their own buttons, with the search runner
 * replaced for the time of a press. The walk_detail functions judge snapshots of fields and byte
 * images and return a result with its reasons. FindNamed() and FindCell() locate the controls, the
 * latter where a name occurs once per row.
 */
#include "panels/walk/ControlWalk.h"

#include "core/DBRecordArray.h"
#include "core/DatabaseRecord.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/DecimalText.h"
#include "editor/controls/DoubleSpinCtrl.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/controls/RecordListPanel.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/RecordSearchRunner.h"
#include "filters/SearchData.h"
#include "gui/GuiTestHelpers.h"
#include "support/StreamHelpers.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <optional>

// Runs the object's own Write() into memory, so two images taken before and after an edit can be
// compared with SameBytes().
std::vector<uint8_t> ImageOf(Streamable& streamable)
{
    return WriteBytes([&streamable](BufferedDataOutputStream& out) { return streamable.Write(out); });
}

wxWindow* FindNamed(wxWindow* window, const char* name)
{
    // FindWindow() goes down through the children and returns the first match, so this suits names
    // that occur once in the window. A name without a control gives null, as does a null window.
    return window != nullptr ? window->FindWindow(wxXmlResource::GetXRCID(name)) : nullptr;
}

namespace {

// The code a choice item carries, whatever the field's type.
std::optional<int64_t> ItemCode(const wxComboBox* box, int index)
{
    // No selection is reported by the box as -1, which ends here as no code at all and not as item
    // 0.
    if (index < 0 || static_cast<unsigned>(index) >= box->GetCount())
        return std::nullopt;
    const wxClientData* data = box->GetClientObject(static_cast<unsigned>(index));
    if (data == nullptr)
        return index;
    // Each TemplateClientData type is a class of its own, so the code is found only by asking for
    // the very type it was stored with. In C++ char is distinct from both int8_t and uint8_t and
    // needs its own try. Widening to 64 bits keeps the sign, so an int8_t of -2 stays -2.
    if (const auto* code = TemplateClientData<uint8_t>::Find(data))
        return *code;
    if (const auto* code = TemplateClientData<int8_t>::Find(data))
        return *code;
    if (const auto* code = TemplateClientData<char>::Find(data))
        return *code;
    if (const auto* code = TemplateClientData<uint16_t>::Find(data))
        return *code;
    if (const auto* code = TemplateClientData<int16_t>::Find(data))
        return *code;
    if (const auto* code = TemplateClientData<uint32_t>::Find(data))
        return *code;
    if (const auto* code = TemplateClientData<int32_t>::Find(data))
        return *code;
    // Data of another type carries no code known here, so the position counts, as for an item
    // without data.
    return index;
}

// Returns a copy, which stays as it was while buttons change the list.
std::vector<DatabaseRecord*> Listed(const RecordListPanel* list)
{
    std::vector<DatabaseRecord*> records;
    for (size_t i = 0; i < list->GetRecords().GetCount(); ++i)
        records.push_back(list->GetRecords().GetAt(i));
    return records;
}

bool Choose(wxComboBox* box, int64_t code)
{
    // Matches by code and not by position: with items coded 0, 5 and 9, the code 5 selects item 1,
    // and the event carries 1. SetSelection() sends no event by itself, so it is sent by hand.
    for (unsigned i = 0; i < box->GetCount(); ++i)
        if (ItemCode(box, static_cast<int>(i)) == code) {
            box->SetSelection(static_cast<int>(i));
            return SendCommand(box, wxEVT_COMBOBOX, static_cast<int>(i));
        }
    ADD_FAILURE() << "no item carries the code " << code;
    return false;
}

// Adds the record through the list's Add button, the search answering with
// it, and removes a record by selecting it and pressing Remove.
bool ChangeList(RecordListPanel* list, const std::vector<DatabaseRecord*>& wanted)
{
    // Both loops compare with the list as it was at the start. If it held A and B, and B and C are
    // wanted, C is added and A removed. The order is not compared, so the same records in another
    // order press no button.
    const std::vector<DatabaseRecord*> listed = Listed(list);
    bool handled = true;
    for (DatabaseRecord* record : wanted)
        if (std::find(listed.begin(), listed.end(), record) == listed.end()) {
            SetRecordSearchRunner([record](wxWindow*, SearchData& search) {
                search.SetSelectedRecord(record);
                return true;
            });
            const bool added = SendCommand(FindNamed(list, "AddButton"), wxEVT_BUTTON);
            // Reset right after each press, because the lambda answers with this one record only.
            SetRecordSearchRunner(nullptr);
            handled = handled && added;
        }
    for (DatabaseRecord* record : listed)
        if (std::find(wanted.begin(), wanted.end(), record) == wanted.end()) {
            // The Remove button acts on the selection, so the record is selected first.
            list->GetList()->SelectRecord(record);
            handled = handled && SendCommand(FindNamed(list, "RemoveButton"), wxEVT_BUTTON);
        }
    return handled;
}

} // namespace

// The kind matters only for a text control, which may show a number or a text. The control must
// not be null.
WalkValue ShownValue(wxWindow* control, WalkValue::Kind kind)
{
    if (auto* list = dynamic_cast<RecordListPanel*>(control))
        return WalkValue(Listed(list));
    if (auto* box = dynamic_cast<wxComboBox*>(control)) {
        const std::optional<int64_t> code = ItemCode(box, box->GetSelection());
        return code.has_value() ? WalkValue(*code) : WalkValue("no item chosen");
    }
    if (const auto* text = dynamic_cast<const wxTextCtrl*>(control))
        return kind == WalkValue::kNumber ? WalkValue(wxAtol(text->GetValue())) : WalkValue(text->GetValue());
    if (const auto* spin = dynamic_cast<const EditorSpinCtrl*>(control))
        return WalkValue(spin->GetValue());
    if (const auto* spin = dynamic_cast<const SpinCtrlPanel*>(control))
        return WalkValue(spin->GetValue());
    if (const auto* decimal = dynamic_cast<const DoubleSpinCtrl*>(control))
        return WalkValue(decimal->GetValue());
    if (const auto* box = dynamic_cast<const wxCheckBox*>(control))
        return WalkValue(box->GetValue());
    if (const auto* picker = dynamic_cast<const RecordPicker*>(control))
        return WalkValue(picker->GetRecord());
    if (const auto* date = dynamic_cast<const DatePanel*>(control))
        return WalkValue(date->GetDate());
    if (const auto* label = dynamic_cast<const wxStaticText*>(control))
        return WalkValue(label->GetLabel());
    ADD_FAILURE() << "the walk cannot read a " << control->GetClassInfo()->GetClassName();
    return WalkValue("unread");
}

// A branch is taken only if both the control's class and the value's kind fit, so a text offered
// to a spin control falls through to the failure at the end. Returns whether a handler took the
// event.
bool EnterValue(wxWindow* control, const WalkValue& value)
{
    bool handled = false;
    if (control == nullptr) {
        ADD_FAILURE() << "no control to enter the value in";
        return false;
    }
    if (auto* list = dynamic_cast<RecordListPanel*>(control); list != nullptr && value.GetKind() == WalkValue::kRecords)
        handled = ChangeList(list, value.GetRecords());
    else if (auto* box = dynamic_cast<wxComboBox*>(control); box != nullptr && value.GetKind() == WalkValue::kNumber)
        handled = Choose(box, value.GetNumber());
    else if (auto* text = dynamic_cast<EditorTextCtrl*>(control); text != nullptr && value.GetKind() == WalkValue::kText) {
        // ChangeValue() sends no text event of its own, so the handlers see just the one sent
        // next.
        text->ChangeValue(value.GetText());
        handled = SendControlEvent(text, EditorTextChanged, value.GetText());
    } else if (auto* spin = dynamic_cast<EditorSpinCtrl*>(control); spin != nullptr && value.GetKind() == WalkValue::kNumber) {
        spin->SetValue(static_cast<int>(value.GetNumber()));
        handled = SendControlEvent(spin, EditorSpinChanged, static_cast<int>(value.GetNumber()));
    } else if (auto* panel = dynamic_cast<SpinCtrlPanel*>(control); panel != nullptr && value.GetKind() == WalkValue::kNumber) {
        panel->SetValue(static_cast<int>(value.GetNumber()));
        handled = SendControlEvent(panel, SpinPanelChanged, static_cast<int>(value.GetNumber()));
    } else if (auto* decimal = dynamic_cast<DoubleSpinCtrl*>(control); decimal != nullptr && value.GetKind() == WalkValue::kDecimal) {
        decimal->SetValue(value.GetDecimal());
        handled = SendControlEvent(decimal, DoubleSpinChanged, FormatDecimal(value.GetDecimal()));
    } else if (auto* check = dynamic_cast<wxCheckBox*>(control); check != nullptr && value.GetKind() == WalkValue::kFlag) {
        check->SetValue(value.GetFlag());
        handled = SendCommand(check, wxEVT_CHECKBOX, value.GetFlag() ? 1 : 0);
    } else if (auto* picker = dynamic_cast<RecordPicker*>(control); picker != nullptr && value.GetKind() == WalkValue::kRecord) {
        picker->SetRecord(value.GetRecord());
        // The event only points to this local object, so the handler must be done with it before
        // the branch ends.
        DBRecordClientData data;
        data.SetRecord(value.GetRecord());
        handled = SendControlEvent(picker, RecordPickerChanged, 0, &data);
    } else if (auto* date = dynamic_cast<DatePanel*>(control); date != nullptr && value.GetKind() == WalkValue::kDate) {
        date->SetDate(value.GetDate());
        DateClientData data;
        data.SetDate(value.GetDate());
        handled = SendControlEvent(date, DatePanelChanged, 0, &data);
    } else {
        ADD_FAILURE() << "the walk cannot enter " << value.Describe() << " in a "
                      << control->GetClassInfo()->GetClassName();
        // Returns here so that a value that does not fit is reported once, without the complaint
        // about a missing handler.
        return false;
    }
    EXPECT_TRUE(handled) << "no handler took " << value.Describe();
    return handled;
}

namespace walk_detail {

::testing::AssertionResult AllDistinct(
    const std::vector<const char*>& fields, const Snapshot& values, const std::vector<bool>& alike)
{
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    // The three vectors run in parallel, one entry per field, and each pair is looked at once: for
    // 5, 7, 5 the first and third are reported. Flags are exempt because among three of them two
    // must be equal, and so are fields marked alike.
    bool failed = false;
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j)
            if (values[i] == values[j] && values[i].GetKind() != WalkValue::kFlag && !alike[i] && !alike[j]) {
                // The result is turned into a failure only at the first pair, as a new assignment
                // would drop the messages collected so far.
                if (!failed)
                    result = ::testing::AssertionFailure();
                failed = true;
                result << "fields " << fields[i] << " and " << fields[j] << " both hold "
                       << values[i].Describe().utf8_string() << "; ";
            }
    return result;
}

::testing::AssertionResult OnlyChanged(const std::vector<const char*>& fields, const Snapshot& before,
    const Snapshot& after, size_t changed, const WalkValue& entered)
{
    // Starts as a failure so that messages can be added to it, and is replaced by a success at the
    // end if nothing was wrong. With fields 1, 2, 3 before, 9 entered in the second and 1, 9, 4
    // after, only the third is reported.
    bool failed = false;
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    if (after[changed] != entered) {
        failed = true;
        result << "field " << fields[changed] << " holds " << after[changed].Describe().utf8_string()
               << " in place of the value entered; ";
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (i != changed && before[i] != after[i]) {
            failed = true;
            result << "field " << fields[i] << " changed too, from " << before[i].Describe().utf8_string() << " to "
                   << after[i].Describe().utf8_string() << "; ";
        }
    return failed ? result : ::testing::AssertionSuccess();
}

::testing::AssertionResult SameBytes(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after)
{
    // Compares the common length first, so neither vector is read past its end and the first
    // differing offset is named. The sizes matter only if that part is equal, as when 10 bytes
    // became 12 with two added at the end.
    const size_t common = std::min(before.size(), after.size());
    for (size_t i = 0; i < common; ++i)
        if (before[i] != after[i])
            return ::testing::AssertionFailure() << "the bytes differ from offset " << i << " of " << before.size();
    if (before.size() != after.size())
        return ::testing::AssertionFailure() << before.size() << " bytes became " << after.size();
    return ::testing::AssertionSuccess();
}

} // namespace walk_detail

// Tests the window itself before its children and goes depth first, so the first match in that
// order is returned. The id alone does not settle it, since the cells of a column share it; the
// predicate picks the row by the client object. It must accept null, which is what a window
// without one passes.
wxWindow* FindCell(wxWindow* window, const char* name, const std::function<bool(const wxClientData*)>& isRow)
{
    if (window == nullptr)
        return nullptr;
    if (window->GetId() == wxXmlResource::GetXRCID(name) && isRow(window->GetClientObject()))
        return window;
    for (wxWindow* child : window->GetChildren())
        if (wxWindow* found = FindCell(child, name, isRow))
            return found;
    return nullptr;
}
