/*
 * Turns a left press on a static text into a LabelClicked event, sent before the press is skipped
 * onward.
 */
#include "editor/controls/ClickableLabel.h"

#include "editor/base/EditorEvents.h"

wxIMPLEMENT_DYNAMIC_CLASS(ClickableLabel, wxStaticText);

wxBEGIN_EVENT_TABLE(ClickableLabel, wxStaticText)
    EVT_LEFT_DOWN(ClickableLabel::OnLeftDown)
wxEND_EVENT_TABLE()

void ClickableLabel::OnLeftDown(wxMouseEvent& event)
{
    SendControlEvent(this, LabelClicked);
    event.Skip();
}
