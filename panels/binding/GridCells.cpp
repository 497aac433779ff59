/*
 * Maps a control kind to a newly created window in a single switch, so a grid can build its cells
 * without knowing the control classes. The range reaches only the two number kinds; the others
 * ignore it. Cells start without a record's value, which the caller has to fill in.
 */
#include "panels/binding/GridCells.h"

#include "editor/controls/DatePanel.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/SpinCtrlPanel.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>

wxWindow* MakeGridCell(ControlKind kind, wxWindow* parent, int id, const CellRange& range)
{
    switch (kind) {
    case ControlKind::kSpin:
        return new EditorSpinCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
            range.minimum, range.maximum, 0, wxString());
    case ControlKind::kSpinPanel: {
        auto* spin = new SpinCtrlPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("panel"));
        // With the default range, -1 lies outside 0 to 100, so a cleared box can't be mistaken for
        // a number. A range that reaches below zero needs another invalid value.
        spin->SetInvalidValue(range.invalid);
        spin->SetMin(range.minimum);
        spin->SetMax(range.maximum);
        return spin;
    }
    case ControlKind::kDate:
        return new DatePanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("panel"));
    case ControlKind::kCheck:
        return new wxCheckBox(
            parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxS("check"));
    case ControlKind::kPicker: {
        // The picker's children take the id it is made with; the cell's id
        // is given after.
        auto* picker = new RecordPicker(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
            wxS("panel"));
        picker->SetId(id);
        return picker;
    }
    // Both kinds get an empty box, so the caller appends the items. Without wxCB_SORT they keep
    // the order of appending, and an item's index stays its place in the list.
    case ControlKind::kChoice:
    case ControlKind::kIndexChoice:
        return new wxComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY,
            wxDefaultValidator, wxS("comboBox"));
    // A kind added to ControlKind without a case here also ends up as null.
    default:
        return nullptr;
    }
}
