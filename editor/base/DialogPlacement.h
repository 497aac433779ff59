#ifndef VEX_EDITOR_DIALOGPLACEMENT_H
#define VEX_EDITOR_DIALOGPLACEMENT_H

class wxTopLevelWindow;
class wxWindow;

// Puts a dialog, at its present size, in the middle of the window it is
// opened over: the top-level window of over, or of the dialog's own parent
// when over is null (a dialog opened from a control lands on that control's
// window, never on the control). It stays whole on that window's display
// where it fits. Without such a window it goes to the middle of the screen.
// Call it once the dialog has its size. Once the dialog is shown it is put
// there again when the toolkit sizes it anew as it shows it, or a window
// manager adds its frame or maps it elsewhere, until it is seen there.
void CentreOnOwnerWindow(wxTopLevelWindow& dialog, wxWindow* over = nullptr);

#endif
