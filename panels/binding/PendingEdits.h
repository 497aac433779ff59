#ifndef VEX_PANELS_PENDINGEDITS_H
#define VEX_PANELS_PENDINGEDITS_H

class wxWindow;

// Reports at once every value typed into a delayed-report control
// (EditorSpinCtrl, EditorTextCtrl) under window whose 400 ms have not run
// out, so that it reaches the record it was typed for before the window
// shows another record or shows its record again (which would set the
// control from code and drop the typed value).
void CommitPendingEdits(wxWindow* window);

#endif
