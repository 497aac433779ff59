#ifndef VEX_EDITOR_PRESSEDROW_H
#define VEX_EDITOR_PRESSEDROW_H

#include "editor/search/BasePropertiedListCtrl.h"

#include <wx/weakref.h>

class Propertied;
class wxMouseEvent;
class wxWindow;

// The row of a list of records a mouse button went down on, known by the
// record it shows. A value typed and left by that press is reported before
// the list handles the press, and may put the list in another order (a
// season's year is its sort key): the press then falls on whatever row has
// come under the pointer. Follow moves the press onto the row that now
// shows the record the user pressed on, so the click selects it.
class PressedRow
{
public:
    // The row under press, aimed at target (the list or a window of it);
    // none when the press is on no list of records or on no row.
    PressedRow(const wxWindow* target, const wxMouseEvent& press);

    // Once the list has been filled again and laid out: where the record's
    // row moved, shows that row and moves the press onto it.
    void Follow(wxMouseEvent& press) const;

private:
    // The row showing the point of the screen; -1 when none.
    int RowAt(const wxPoint& screen) const;

    wxWeakRef<BasePropertiedListCtrl> m_list;
    wxWeakRef<wxWindow> m_target;
    const Propertied* m_record = nullptr;
    int m_row = -1;
};

#endif
