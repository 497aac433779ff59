/*
 * Talks to the X server through short-lived connections opened for each call and closed on leaving
 * it. One path copies a screen area into a wxImage, turning each pixel's masked bits into 8-bit
 * channels. The other searches the root's children for a title and sends that window a close
 * message.
 */
#include "gui/DisplayAccess.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {
struct DisplayCloser
{
    // unique_ptr calls this only for a non-null pointer, so a connection that failed to open is
    // never passed to XCloseDisplay.
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

DisplayConnection OpenDisplay()
{
    // A null name makes Xlib take the display from the DISPLAY environment variable.
    return DisplayConnection(XOpenDisplay(nullptr));
}

wxString WindowTitle(Display* display, Window window)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr)
        return wxString();
    const wxString title = wxString::FromUTF8(name);
    XFree(name);
    return title;
}

// The mapped child of the root titled title; 0 when none.
Window FindTopLevel(Display* display, const wxString& title)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return 0;
    Window found = 0;
    // XQueryTree lists children from the bottom of the stack up, and the loop stops at the first
    // match, so of two windows with the same title the lower one is taken.
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable
            && WindowTitle(display, children[i]) == title)
            found = children[i];
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// Scales one colour channel to 0..255 by its mask. With mask 0xF800 and pixel 0x8000, shift is 11,
// value 16 and top 31, giving 16 * 255 / 31 = 131. An empty mask has no set bit for the shift loop
// to stop at, hence the early return.
unsigned char ChannelOf(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long top = mask >> shift;
    return static_cast<unsigned char>(value * 255 / top);
}
}

wxImage GrabScreen(const wxRect& area)
{
    DisplayConnection display = OpenDisplay();
    if (!display || area.IsEmpty())
        return wxImage();
    XSync(display.get(), False);
    XImage* shot = XGetImage(display.get(), DefaultRootWindow(display.get()), area.x, area.y,
        static_cast<unsigned int>(area.width), static_cast<unsigned int>(area.height), AllPlanes, ZPixmap);
    if (shot == nullptr)
        return wxImage();
    wxImage image(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.SetRGB(x, y, ChannelOf(pixel, shot->red_mask), ChannelOf(pixel, shot->green_mask),
                ChannelOf(pixel, shot->blue_mask));
        }
    }
    XDestroyImage(shot);
    return image;
}

bool RequestWindowClose(const wxString& title)
{
    DisplayConnection display = OpenDisplay();
    if (!display)
        return false;
    const Window window = FindTopLevel(display.get(), title);
    if (window == 0)
        return false;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // With format 32 the data is read as longs: the protocol atom first, then the time stamp.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask without propagation delivers the event to the client that created the
    // window. A non-zero result tells only that the event was sent, not that the window closed.
    const bool sent = XSendEvent(display.get(), window, False, NoEventMask, &event) != 0;
    // Waits until the server has handled the request, before the connection closes on return.
    XSync(display.get(), False);
    return sent;
}
