#ifndef VEX_PANELS_GRIDCELLS_H
#define VEX_PANELS_GRIDCELLS_H

#include "panels/binding/ControlKind.h"

class wxWindow;

// What a grid cell of a number kind needs besides its kind.
struct CellRange
{
    int minimum = 0;
    int maximum = 100;
    int invalid = -1; // optional numbers: the value of a cleared box
};

// A new cell control of the kind as a child of parent, with the id: an
// EditorSpinCtrl, SpinCtrlPanel, DatePanel, wxCheckBox, RecordPicker or a
// read-only, unsorted wxComboBox. Null for a kind that has no cell.
wxWindow* MakeGridCell(ControlKind kind, wxWindow* parent, int id, const CellRange& range);

#endif
