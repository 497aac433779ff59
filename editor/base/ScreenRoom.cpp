#include "editor/base/ScreenRoom.h"

#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace {
// A line of the wheel or of the arrow keys in a scrolled dialog body.
constexpr int kScrollStep = 12;
}

wxRect WorkAreaFor(const wxWindow* window)
{
    const int index = window != nullptr ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    return wxDisplay(index != wxNOT_FOUND ? static_cast<unsigned>(index) : 0u).GetClientArea();
}

wxSize WindowFrameSize(const wxTopLevelWindow& window)
{
#ifdef __WXGTK__
    // The toolkit keeps what the window manager said in the window itself,
    // with no accessor.
    const auto& frame = window.m_decorSize;
    return wxSize(frame.left + frame.right, frame.top + frame.bottom);
#else
    // Elsewhere the size of a top-level window always counts its frame.
    return window.GetSize() - window.GetClientSize();
#endif
}

bool IsWindowFrameKnown(const wxTopLevelWindow& window)
{
    const wxSize frame = WindowFrameSize(window);
    return frame.x > 0 || frame.y > 0;
}

wxSize AroundInside(const wxTopLevelWindow& window)
{
    wxSize around = window.GetSize() - window.GetClientSize();
    if (IsWindowFrameKnown(window))
        return around;
    // The frames of a desktop's windows are alike.
    for (const wxWindow* other : wxTopLevelWindows) {
        const auto* framed = dynamic_cast<const wxTopLevelWindow*>(other);
        if (framed != nullptr && IsWindowFrameKnown(*framed))
            return around + WindowFrameSize(*framed);
    }
    return around;
}

namespace {
// The toolkit scrolls the control that takes the keyboard into view, and
// the first one takes it as the dialog is shown, while the toolkit and the
// window manager still size it: body could stay scrolled down past its top
// (the pages' tabs above the first rules) once whole. At each new size,
// body shows its top again while the control with the keyboard shows too.
void ShowTopAtEachSize(wxScrolledWindow& body)
{
    wxScrolledWindow* const scrolled = &body;
    body.Bind(wxEVT_SIZE, [scrolled](wxSizeEvent& event) {
        event.Skip();
        scrolled->CallAfter([scrolled] {
            const wxWindow* focus = wxWindow::FindFocus();
            if (focus == nullptr || !scrolled->IsDescendant(const_cast<wxWindow*>(focus)))
                return;
            const wxPoint atTop
                = scrolled->CalcUnscrolledPosition(scrolled->ScreenToClient(focus->GetScreenPosition()));
            const wxRect rect(atTop, focus->GetSize());
            const wxSize view = scrolled->GetClientSize();
            if (rect.GetRight() < view.x && rect.GetBottom() < view.y)
                scrolled->Scroll(0, 0);
        });
    });
}
} // namespace

void FitDialogInWorkArea(wxTopLevelWindow& dialog, wxScrolledWindow& body)
{
    wxSizer* outer = dialog.GetSizer();
    wxSizer* inner = body.GetSizer();
    if (outer == nullptr || inner == nullptr)
        return;
    body.SetScrollRate(kScrollStep, kScrollStep);
    // The dialog's inside with body as large as what it holds.
    body.SetMinSize(inner->GetMinSize());
    const wxSize whole = outer->GetMinSize();

    const wxWindow* over = dialog.GetParent() != nullptr ? wxGetTopLevelParent(dialog.GetParent()) : nullptr;
    const wxSize room = WorkAreaFor(over != nullptr ? over : &dialog).GetSize() - AroundInside(dialog);

    wxSize client = whole;
    client.DecTo(room);
    // Where body scrolls one way, its scrollbar takes room the other way.
    if (client.y < whole.y)
        client.x = std::min(room.x, client.x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &body));
    if (client.x < whole.x)
        client.y = std::min(room.y, client.y + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, &body));
    // body takes what the dialog gains or lacks; at that least size the
    // toolkit's own fitting of the dialog to its sizer, as it shows it,
    // gives the same size.
    body.SetMinSize(inner->GetMinSize() + client - whole);
    // The resource's loading set the dialog's least size to the whole of
    // it, cut to the screen without the frame: that would hold it wider or
    // taller than the room.
    dialog.SetMinSize(wxDefaultSize);
    dialog.SetClientSize(client);
    dialog.Layout();
    body.FitInside();
    ShowTopAtEachSize(body);
}
