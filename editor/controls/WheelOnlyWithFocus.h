#ifndef VEX_EDITOR_WHEELONLYWITHFOCUS_H
#define VEX_EDITOR_WHEELONLYWITHFOCUS_H

class wxWindow;

// The toolkit turns the value of a spin, a drop-down list or a date under
// the mouse wheel whether the keyboard is in it or not: a user scrolling a
// section changed every such control that came under the pointer, and so
// the record. After this call, made once per control, the wheel changes
// the control only while the keyboard is in it (or in a window inside it);
// otherwise the windows around it get the wheel, innermost first, as if
// the control were not there: the first that handles the wheel or can
// scroll that way (the section area, a list of rows that scrolls) scrolls,
// and where none can, nothing happens. Covers the control and every window
// inside it when called.
void TakeWheelOnlyWithFocus(wxWindow* control);

#endif
