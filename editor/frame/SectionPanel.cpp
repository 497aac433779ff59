#include "editor/frame/SectionPanel.h"

#include "editor/base/DatabaseRecordPanel.h"

#include <wx/bookctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <utility>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(SectionPanel, wxScrolledWindow);

namespace {

constexpr int kScrollUnit = 1;
// How far a line of the mouse wheel scrolls, in pixels (a notch is three).
constexpr int kWheelLine = 8;

// Along one direction, in pixels from the start of a window's visible
// part, room long: what must show (the window with the keyboard, or the
// control around it with its label) and where the windows around it lie,
// innermost first.
struct Spans
{
    int begin;
    int length;
    std::vector<std::pair<int, int>> around;
};

// The windows a sizer item shows, those of the sizers inside it too.
void AddWindowsOf(const wxSizerItem& item, std::vector<const wxWindow*>& windows)
{
    if (item.IsWindow() && item.IsShown())
        windows.push_back(item.GetWindow());
    else if (item.IsSizer())
        for (const wxSizerItem* inner : item.GetSizer()->GetChildren())
            AddWindowsOf(*inner, windows);
}

// Where a window stands in the layout of its parent: the label the layout
// puts before it (null when none) and the windows of its row, the window
// and the label among them. A grid's row is a row of the grid; a box that
// runs across is a row as a whole; in a box that runs down, the window
// stands alone with its label above it.
struct LayoutRow
{
    const wxWindow* label = nullptr;
    std::vector<const wxWindow*> windows;
};

LayoutRow RowOf(const wxWindow* window)
{
    LayoutRow row;
    const wxSizer* sizer = window->GetContainingSizer();
    if (sizer == nullptr)
        return row;
    const wxSizerItemList& items = sizer->GetChildren();
    const auto count = static_cast<int>(items.size());
    int index = 0;
    while (index < count && items[static_cast<size_t>(index)]->GetWindow() != window)
        ++index;
    if (index == count)
        return row;
    if (index > 0) {
        const wxSizerItem* before = items[static_cast<size_t>(index - 1)];
        if (before->IsWindow() && before->IsShown() && dynamic_cast<const wxStaticText*>(before->GetWindow()))
            row.label = before->GetWindow();
    }
    int begin = 0;
    int end = count;
    if (const auto* grid = dynamic_cast<const wxGridSizer*>(sizer)) {
        const int columns = std::max(grid->GetEffectiveColsCount(), 1);
        begin = index / columns * columns;
        end = std::min(begin + columns, count);
    } else if (const auto* box = dynamic_cast<const wxBoxSizer*>(sizer);
               box != nullptr && box->GetOrientation() == wxVERTICAL) {
        begin = row.label != nullptr ? index - 1 : index;
        end = index + 1;
    }
    if (row.label != nullptr && index == begin)
        row.label = nullptr;
    for (int item = begin; item < end; ++item)
        AddWindowsOf(*items[static_cast<size_t>(item)], row.windows);
    return row;
}

// The window the layout of a panel, a group box or a notebook page places
// that is window or holds it: window itself, or the control it is a part
// of (a list of rows, an optional date).
const wxWindow* PlacedControl(const wxWindow* window, const wxWindow* panel)
{
    const wxWindow* placed = window;
    for (const wxWindow* up = window->GetParent(); up != nullptr && up != panel; placed = up, up = up->GetParent()) {
        const wxWindow* above = up->GetParent();
        if (dynamic_cast<const wxStaticBox*>(up) != nullptr
            || (above != nullptr && dynamic_cast<const wxBookCtrlBase*>(above) != nullptr))
            return placed;
    }
    return placed;
}

// Shown as whole as the room allows after a scroll of shift pixels:
// inside it, or over all of it where longer.
bool Shows(int begin, int length, int shift, int room)
{
    begin -= shift;
    return length <= room ? begin >= 0 && begin + length <= room : begin <= 0 && begin + length >= room;
}

// The scroll position, in units from start, that moves as little as shows
// the window whole, with the outermost window around it that fits the
// room; a window longer than the room from its beginning.
int PositionShowing(int start, int unit, const Spans& spans, int room)
{
    if (unit <= 0 || Shows(spans.begin, spans.length, 0, room))
        return start;
    std::pair<int, int> shown(spans.begin, spans.length);
    for (const std::pair<int, int>& around : spans.around)
        if (around.second <= room && around.first <= spans.begin
            && around.first + around.second >= spans.begin + spans.length)
            shown = around;
    const int shift
        = shown.second > room ? shown.first : std::clamp(0, shown.first + shown.second - room, shown.first);
    // A whole number of units: of the two nearest, the one that scrolls
    // less, unless only the other shows the window whole.
    const int pixels = start * unit;
    const int down = (pixels + shift) / unit;
    const int up = (pixels + shift + unit - 1) / unit;
    const int nearer = shift > 0 ? down : up;
    const int farther = shift > 0 ? up : down;
    return Shows(spans.begin, spans.length, nearer * unit - pixels, room) ? nearer : farther;
}

// Scrolls scrolled, room large, so that it shows the window whose place in
// it is the first of shown, or rather the largest of shown that fits the
// room (each holds the one before: the control the keyboard is in, the
// control it is a part of, that control with its label), with the windows
// around it (places in it too); answers how far the window moved, in
// pixels.
wxPoint ScrollToShow(wxScrollHelper& scrolled, const wxSize& room, const std::vector<wxRect>& shown,
    const std::vector<wxRect>& around)
{
    wxRect acrossShown = shown.front();
    wxRect downShown = shown.front();
    for (const wxRect& rect : shown) {
        if (rect.width <= room.x)
            acrossShown = rect;
        if (rect.height <= room.y)
            downShown = rect;
    }
    Spans across { acrossShown.x, acrossShown.width, {} };
    Spans down { downShown.y, downShown.height, {} };
    for (const wxRect& outer : around) {
        across.around.emplace_back(outer.x, outer.width);
        down.around.emplace_back(outer.y, outer.height);
    }
    int unitX = 0;
    int unitY = 0;
    scrolled.GetScrollPixelsPerUnit(&unitX, &unitY);
    int startX = 0;
    int startY = 0;
    scrolled.GetViewStart(&startX, &startY);
    scrolled.Scroll(
        PositionShowing(startX, unitX, across, room.x), PositionShowing(startY, unitY, down, room.y));
    int endX = 0;
    int endY = 0;
    scrolled.GetViewStart(&endX, &endY);
    return wxPoint((endX - startX) * unitX, (endY - startY) * unitY);
}

} // namespace

bool SectionPanel::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!wxScrolledWindow::Create(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL, name))
        return false;
    m_sizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(m_sizer);
    // A scroll unit of a pixel: a scrolled panel ends where its last
    // control does, and the area scrolls exactly as far as shows a control
    // the keyboard moves to. The wheel scrolls by lines of its own.
    SetScrollRate(kScrollUnit, kScrollUnit);
    return true;
}

void SectionPanel::SetPanel(DatabaseRecordPanel* panel)
{
    if (panel == m_current) {
        // The same panel with another record: its texts and lists may need
        // more room than the last record's did.
        FitCurrentPanel();
        return;
    }
    RemoveCurrentPanel();
    AddPanel(panel);
}

void SectionPanel::RemoveCurrentPanel()
{
    if (m_sizer != nullptr && m_sizer->GetItemCount() > 0) {
        if (wxWindow* window = m_sizer->GetItem(static_cast<size_t>(0))->GetWindow()) {
            window->Hide();
            m_sizer->Detach(0);
        }
    }
    m_current = nullptr;
}

void SectionPanel::AddPanel(DatabaseRecordPanel* panel)
{
    if (panel == nullptr || m_sizer == nullptr)
        return;
    m_sizer->Add(panel, 1, wxEXPAND | wxALL, 0);
    panel->Show();
    m_current = panel;
    // Each panel starts at its top left corner, the area as large as this
    // panel needs (FitInside sets the scrolled size from its layout).
    Scroll(0, 0);
    FitCurrentPanel();
}

void SectionPanel::FitCurrentPanel()
{
    if (m_current == nullptr)
        return;
    FitInside();
    Layout();
    // A panel whose size did not change is not laid out by the toolkit.
    m_current->Layout();
}

void SectionPanel::ScrollWindow(int dx, int dy, const wxRect*)
{
    if (m_current != nullptr)
        m_current->Move(m_current->GetPosition() + wxPoint(dx, dy));
}

void SectionPanel::ScrollIntoView(const wxWindow* window)
{
    const wxWindow* around = window;
    while (around != nullptr && around != m_current && !around->IsTopLevel())
        around = around->GetParent();
    if (m_current == nullptr || window == nullptr || window == m_current || around != m_current)
        return;
    const auto rectOf = [this](const wxWindow* shown) {
        return wxRect(ScreenToClient(shown->GetScreenPosition()), shown->GetSize());
    };
    // A list of its own that scrolls (injuries in rows) shows the window
    // first; the area then shows that list's part around it. Each window
    // on the way out comes with the rest of its row of the layout.
    wxRect rect = rectOf(window);
    std::vector<wxRect> outer;
    for (const wxWindow *inner = window, *up = window->GetParent(); up != m_current;
         inner = up, up = up->GetParent()) {
        const LayoutRow row = RowOf(inner);
        if (!row.windows.empty()) {
            wxRect whole = rectOf(inner);
            for (const wxWindow* shown : row.windows)
                whole.Union(rectOf(shown));
            outer.push_back(whole);
        }
        auto* scrolled = dynamic_cast<wxScrollHelper*>(const_cast<wxWindow*>(up));
        if (scrolled != nullptr) {
            const wxPoint origin = rectOf(up).GetPosition();
            for (wxRect& place : outer)
                place.Offset(-origin);
            wxRect inside = rect;
            inside.Offset(-origin);
            rect.Offset(-ScrollToShow(*scrolled, up->GetClientSize(), { inside }, outer));
            outer.clear();
        }
        outer.push_back(rectOf(up));
    }
    // The control the layout places is shown whole where it fits, and
    // with its label where both fit.
    const wxWindow* placed = PlacedControl(window, m_current);
    const wxRect placedRect = rectOf(placed).Union(rect);
    wxRect labelled = placedRect;
    if (const wxWindow* label = RowOf(placed).label)
        labelled.Union(rectOf(label));
    ScrollToShow(*this, GetClientSize(), { rect, placedRect, labelled }, outer);
}

void SectionPanel::OnChildFocus(wxChildFocusEvent& event)
{
    event.Skip();
    m_focused = wxWindow::FindFocus();
    ScrollIntoView(m_focused);
}

// The toolkit tells of the keyboard moving into most controls, not into
// every one (a list of records): a move it kept quiet about is seen here.
void SectionPanel::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    const wxWindow* focused = wxWindow::FindFocus();
    if (focused == m_focused)
        return;
    m_focused = focused;
    ScrollIntoView(focused);
}

// The toolkit would scroll three units, three pixels, a notch.
void SectionPanel::OnMouseWheel(wxMouseEvent& event)
{
    m_wheelRotation += event.GetWheelRotation();
    const int lines = event.GetWheelDelta() > 0 ? m_wheelRotation / event.GetWheelDelta() : 0;
    m_wheelRotation -= lines * event.GetWheelDelta();
    const int pixels = lines * event.GetLinesPerAction() * kWheelLine;
    int x = 0;
    int y = 0;
    GetViewStart(&x, &y);
    // Turned away from the user, the wheel goes back up (or left).
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
        Scroll(x + pixels / kScrollUnit, -1);
    else
        Scroll(-1, y - pixels / kScrollUnit);
}

DatabaseRecord* SectionPanel::GetCurrentRecord() const
{
    return m_current != nullptr ? m_current->GetRecord() : nullptr;
}

void SectionPanel::FocusCurrentPanel()
{
    if (m_current != nullptr)
        m_current->SetFocus();
}

wxBEGIN_EVENT_TABLE(SectionPanel, wxScrolledWindow)
    EVT_CHILD_FOCUS(SectionPanel::OnChildFocus)
    EVT_IDLE(SectionPanel::OnIdle)
    EVT_MOUSEWHEEL(SectionPanel::OnMouseWheel)
wxEND_EVENT_TABLE()
