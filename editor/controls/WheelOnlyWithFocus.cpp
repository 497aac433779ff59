#include "editor/controls/WheelOnlyWithFocus.h"

#include <wx/event.h>
#include <wx/scrolwin.h>
#include <wx/window.h>

namespace {

bool HasKeyboard(const wxWindow& control)
{
    const wxWindow* focus = wxWindow::FindFocus();
    return focus != nullptr && (focus == &control || control.IsDescendant(const_cast<wxWindow*>(focus)));
}

// Scrolls window by the wheel's turn when it has more to show that way;
// answers whether it could.
bool ScrollByWheel(wxWindow& window, const wxMouseEvent& wheel)
{
    auto* scrolled = dynamic_cast<wxScrollHelper*>(&window);
    const int orientation = wheel.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? wxHORIZONTAL : wxVERTICAL;
    if (scrolled == nullptr || !window.HasScrollbar(orientation)
        || window.GetScrollRange(orientation) <= window.GetScrollThumb(orientation))
        return false;
    const int delta = wheel.GetWheelDelta() > 0 ? wheel.GetWheelDelta() : 120;
    const int lines = wheel.GetWheelRotation() / delta * wheel.GetLinesPerAction();
    int x = 0;
    int y = 0;
    scrolled->GetViewStart(&x, &y);
    // Turned away from the user, the wheel goes back up (or left).
    if (orientation == wxHORIZONTAL)
        scrolled->Scroll(x + lines, -1);
    else
        scrolled->Scroll(-1, y - lines);
    return true;
}

// The wheel, turned over a window of control, for the windows around it.
void PassOutward(wxWindow& control, const wxMouseEvent& wheel)
{
    const auto* source = dynamic_cast<const wxWindow*>(wheel.GetEventObject());
    const wxPoint screen = source != nullptr ? source->ClientToScreen(wheel.GetPosition()) : wxGetMousePosition();
    for (wxWindow* around = control.GetParent(); around != nullptr && !around->IsTopLevel();
         around = around->GetParent()) {
        wxMouseEvent passed(wheel);
        passed.SetEventObject(around);
        passed.SetId(around->GetId());
        passed.SetPosition(around->ScreenToClient(screen));
        passed.Skip(false);
        if (around->GetEventHandler()->ProcessEvent(passed) || ScrollByWheel(*around, wheel))
            return;
    }
}

void Watch(wxWindow* window, wxWindow* control)
{
    window->Bind(wxEVT_MOUSEWHEEL, [control](wxMouseEvent& event) {
        if (HasKeyboard(*control))
            event.Skip();
        else
            PassOutward(*control, event);
    });
    for (wxWindow* child : window->GetChildren())
        Watch(child, control);
}

} // namespace

void TakeWheelOnlyWithFocus(wxWindow* control)
{
    Watch(control, control);
}
