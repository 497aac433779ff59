#ifndef VEX_EDITOR_CLICKABLELABEL_H
#define VEX_EDITOR_CLICKABLELABEL_H

#include <wx/stattext.h>

// A static text that reports a press of the left mouse button with
// LabelClicked (editor/base/EditorEvents.h), carrying nothing but its id and
// itself. The press goes on to the toolkit afterwards. Resources create it
// as a wxStaticText with the subclass "ClickableLabel".
class ClickableLabel : public wxStaticText
{
public:
    ClickableLabel() = default;

private:
    void OnLeftDown(wxMouseEvent& event);

    wxDECLARE_DYNAMIC_CLASS(ClickableLabel);
    wxDECLARE_EVENT_TABLE();
};

#endif
