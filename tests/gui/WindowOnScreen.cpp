/*
 * Measures a top-level window as the X server holds it, and waits until that agrees with what the
 * toolkit believes. Each query opens an X connection of its own, so it sees only what has already
 * reached the server, not requests still held by the toolkit. The waits repeat such queries
 * between rounds of event handling, because the toolkit learns of the frame and the position
 * through those events.
 */
#include "gui/WindowOnScreen.h"

#include "editor/base/ScreenRoom.h"
#include "gui/GuiTestHelpers.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <memory>

namespace {
struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

// The X window of a top-level window, found through the toolkit's
// libraries at run time (the editor reaches them only through wxWidgets).
Window XWindowOf(const wxTopLevelWindow& window)
{
    using GetWindow = void* (*)(void*);
    using GetXid = unsigned long (*)(void*);
    // RTLD_DEFAULT searches the libraries already loaded in the process; a name not found gives
    // null, and the caller then gets 0 and an empty rectangle.
    const auto getWindow = reinterpret_cast<GetWindow>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    const auto getXid = reinterpret_cast<GetXid>(::dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    if (getWindow == nullptr || getXid == nullptr || window.GetHandle() == nullptr)
        return 0;
    void* gdkWindow = getWindow(window.GetHandle());
    return gdkWindow != nullptr ? static_cast<Window>(getXid(gdkWindow)) : 0;
}

// The window whose geometry counts: window itself, or with frame its
// ancestor just below the root, the window manager's frame.
wxRect RectOnScreen(const wxTopLevelWindow& window, bool frame)
{
    DisplayConnection display(XOpenDisplay(nullptr));
    Window shown = XWindowOf(window);
    if (!display || shown == 0)
        return wxRect();
    const Window root = DefaultRootWindow(display.get());
    // Climbs one parent per turn until the parent is the root, so shown ends as the outermost
    // ancestor. Without frame the loop does not run and shown stays the toolkit's own window.
    while (frame) {
        Window rootFound = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display.get(), shown, &rootFound, &parent, &children, &count) == 0)
            return wxRect();
        if (children != nullptr)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        shown = parent;
    }
    XWindowAttributes attributes;
    // IsViewable needs the ancestors mapped as well, so a window inside an unmapped frame counts
    // as not shown.
    if (XGetWindowAttributes(display.get(), shown, &attributes) == 0 || attributes.map_state != IsViewable)
        return wxRect();
    int x = 0;
    int y = 0;
    Window child = 0;
    // The translated origin lies inside the border, so a framed result grows by it on each side:
    // origin 105,130, size 200x100 and border 5 give 100,125 and 210x110.
    XTranslateCoordinates(display.get(), shown, root, 0, 0, &x, &y, &child);
    const int border = frame ? attributes.border_width : 0;
    return wxRect(x - border, y - border, attributes.width + 2 * border, attributes.height + 2 * border);
}

// The root's check window names itself: the desktop's convention for a
// window manager at work.
Window CheckWindow(Display* display, Window window)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(
            display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data)
            != Success
        || data == nullptr)
        return 0;
    const Window named = count == 1 ? *reinterpret_cast<Window*>(data) : 0;
    XFree(data);
    return named;
}
} // namespace

bool WindowManagerRuns()
{
    DisplayConnection display(XOpenDisplay(nullptr));
    if (!display)
        return false;
    const Window check = CheckWindow(display.get(), DefaultRootWindow(display.get()));
    // The window named by the root must carry the same property and name itself; 0 is refused
    // first, so no query goes to a window that does not exist.
    return check != 0 && CheckWindow(display.get(), check) == check;
}

wxRect InsideOnScreen(const wxTopLevelWindow& window)
{
    return RectOnScreen(window, false);
}

wxRect FramedOnScreen(const wxTopLevelWindow& window)
{
    return RectOnScreen(window, true);
}

namespace {
// Handles the toolkit's events until holds() is true, and still true once
// what followed is handled too; false when that never came.
template <class Condition> bool HandleEventsUntil(const Condition& holds)
{
    // Gives up after 20000 looks, each followed by a millisecond's sleep, so after 20 seconds at
    // the least.
    for (int look = 0; look < 20000; ++look) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        if (holds()) {
            FlushEvents();
            if (holds())
                return true;
        }
        wxMilliSleep(1);
    }
    return false;
}
} // namespace

bool WaitUntilOnScreen(wxTopLevelWindow& window)
{
    const bool managed = WindowManagerRuns();
    // GetSize includes the frame and the inside does not: 810x640 with a frame of 10x40 is awaited
    // as 800x600.
    return HandleEventsUntil([&window, managed] {
        const wxRect inside = InsideOnScreen(window);
        return !inside.IsEmpty() && inside.GetSize() == window.GetSize() - WindowFrameSize(window)
            && (!managed || IsWindowFrameKnown(window));
    });
}

bool WaitUntilPlaced(wxTopLevelWindow& window)
{
    return HandleEventsUntil([&window] { return FramedOnScreen(window).GetPosition() == window.GetPosition(); });
}
