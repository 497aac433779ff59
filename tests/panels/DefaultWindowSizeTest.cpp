#include "panels/MainWindowFixture.h"
#include "panels/PanelTestSupport.h"
#include "panels/RecordWalk.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "database/Database.h"
#include "editor/ListTestSupport.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/frame/DBRecordListBox.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "gui/GuiTestHelpers.h"
#include "gui/RealInput.h"
#include "gui/ToolkitWarnings.h"
#include "gui/WindowOnScreen.h"

#include <dlfcn.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/control.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

// The main window on a laptop's screen, 1280 by 800, over a database of
// every kind and every person type. The suite runs on a display of that
// size (CTest's editor.small_screen) and is skipped on another.
class SectionsSmallScreenTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        const wxRect screen = wxDisplay(0u).GetGeometry();
        m_onSmallScreen = screen.GetSize() == wxSize(1280, 800);
        if (!m_onSmallScreen)
            GTEST_SKIP() << "runs on a screen of 1280 by 800 (ctest -R editor.small_screen), not "
                         << screen.width << " by " << screen.height;
        MainWindowFixture::SetUp();
        m_made = AddNewRecords(*Database::Get());
        m_warnings = std::make_unique<ToolkitWarnings>();
        OpenMainWindow();
    }
    void TearDown() override
    {
        if (m_onSmallScreen)
            MainWindowFixture::TearDown();
    }

    // Every record shape's sections that have a panel, each shown in the
    // main window, with the panel shown.
    void ShowEverySection(const Look& look)
    {
        for (BaseDatabaseTable* table : Database::Get()->GetRecordTables()) {
            MainWindowFixture::ShowEverySection(OnePerShape(table, m_made), look);
            if (HasFatalFailure())
                return;
        }
    }

    bool m_onSmallScreen = false;
    std::vector<DatabaseRecord*> m_made;
    // What the toolkit warned of from before the main window opened.
    std::unique_ptr<ToolkitWarnings> m_warnings;
};

wxString Describe(const wxWindow* window)
{
    return wxString(window->GetClassInfo()->GetClassName()) + wxS(" \"") + window->GetName() + wxS("\"");
}

// The shown windows below window, each before its children; hidden ones
// (the other pages of a notebook) and top-level ones are left out with
// everything below them.
void CollectShown(wxWindow* window, std::vector<wxWindow*>& shown)
{
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        shown.push_back(child);
        CollectShown(child, shown);
    }
}

// What keeps a shown window from the user's eyes whatever they scroll, or
// empty: a part of it outside its parent's client area where the parent
// does not scroll, or outside the parent's scrolled area where it does.
wxString Unreachable(const wxWindow* window)
{
    const wxWindow* parent = window->GetParent();
    // The parts of a control (a list's header) are the control's own.
    if (parent->IsKindOf(wxCLASSINFO(wxControl)) && !parent->IsKindOf(wxCLASSINFO(wxStaticBox)))
        return wxString();
    wxRect rect = window->GetRect();
    wxSize room = parent->GetClientSize();
    if (parent->IsKindOf(wxCLASSINFO(wxBookCtrlBase))) {
        // The toolkit places a page beside the tabs: it must fit the book.
        rect.SetPosition(wxPoint());
        room = parent->GetSize();
    } else if (const auto* scrolled = dynamic_cast<const wxScrollHelper*>(parent)) {
        rect.SetPosition(scrolled->CalcUnscrolledPosition(rect.GetPosition()));
        room = parent->GetVirtualSize();
    }
    if (!wxRect(room).Contains(rect))
        return wxString::Format("%s at (%d,%d) %dx%d outside its parent %s's %dx%d", Describe(window), rect.x,
            rect.y, rect.width, rect.height, Describe(parent), room.x, room.y);
    return wxString();
}

// Where the window is in the section area's visible part.
wxRect InArea(const SectionPanel& area, const wxWindow& window)
{
    return wxRect(area.ScreenToClient(window.GetScreenPosition()), window.GetSize());
}

// Inside the same window as a list of its own that scrolls (a list of
// injuries): the list shows what the user scrolls it to.
bool InInnerScrolledWindow(const wxWindow* window, const wxWindow* panel)
{
    for (const wxWindow* parent = window->GetParent(); parent != nullptr && parent != panel;
         parent = parent->GetParent())
        if (dynamic_cast<const wxScrollHelper*>(parent) != nullptr)
            return true;
    return false;
}

// Looks at the panel as shown, then at every other page of each of its
// notebooks in turn (the other notebooks on their first page), with the
// shown windows of each view and a name for its picture.
void LookAtEveryPage(wxWindow* panel, const wxString& name,
    const std::function<void(const std::vector<wxWindow*>&, const wxString&)>& look)
{
    std::vector<wxWindow*> all;
    CollectShown(panel, all);
    look(all, name);
    std::vector<wxBookCtrlBase*> books;
    for (wxWindow* window : all)
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(window))
            books.push_back(book);
    for (wxBookCtrlBase* book : books) {
        const int first = book->GetSelection();
        for (size_t page = 0; page < book->GetPageCount(); ++page) {
            if (static_cast<int>(page) == first)
                continue;
            book->ChangeSelection(page);
            panel->Update();
            std::vector<wxWindow*> view;
            CollectShown(panel, view);
            look(view, wxString::Format("%s-%zu", name, page));
        }
        book->ChangeSelection(static_cast<size_t>(first));
    }
}

// "clbt" for the section's code.
wxString SectionName(uint32_t section)
{
    wxString name;
    for (int shift = 24; shift >= 0; shift -= 8)
        name += static_cast<char>((section >> shift) & 0xff);
    return name;
}

} // namespace

// Every section panel's layout, each built afresh, fits the screen beside
// the sections tree, and the main window opens with the room the roomiest
// of them needs inside its frame: no more, the whole window no smaller
// than 900 by 650 and, frame included, inside the screen's work area.
TEST_F(SectionsSmallScreenTest, TheFirstSizeIsWhatTheRoomiestSectionNeeds)
{
    const wxSize client = m_main->GetClientSize();
    const wxSize beside = client - m_main->GetSectionPanel()->GetSize();
    // The menus and, under a window manager, its frame, as the screen shows
    // them.
    const wxRect framed = FramedOnScreen(*m_main);
    const wxSize around = framed.GetSize() - client;
    const wxRect workArea = wxDisplay(0u).GetClientArea();
    auto* holder = new wxFrame(nullptr, wxID_ANY, wxS("Layouts"));
    wxSize roomiest(0, 0);
    for (const RecordPanelFactory& factory : RecordPanelCache::Get().GetFactories()) {
        DatabaseRecordPanel* panel = factory.make(holder, factory.recordType);
        ASSERT_NE(panel, nullptr);
        const wxSize need = panel->GetBestSize() + beside + around;
        EXPECT_LE(need.x, workArea.width)
            << "type " << factory.recordType << " section " << SectionName(factory.section) << " is too wide";
        EXPECT_LE(need.y, workArea.height)
            << "type " << factory.recordType << " section " << SectionName(factory.section) << " is too tall";
        roomiest.IncTo(panel->GetBestSize());
        panel->Destroy();
    }
    holder->Destroy();
    wxSize expected = roomiest + beside;
    expected.IncTo(wxSize(900, 650) - around);
    expected.DecTo(workArea.GetSize() - around);
    EXPECT_EQ(client, expected) << "the roomiest panel is not marked to size the window, or the frame "
                                   "takes room from the inside";
    EXPECT_TRUE(workArea.Contains(framed))
        << "the window at (" << framed.x << "," << framed.y << ") " << framed.width << "x" << framed.height
        << " goes past the work area";
    RecordProperty("first_width", framed.width);
    RecordProperty("first_height", framed.height);
}

// The recent items below the sections tree have room for rows of records
// at the first size, whatever order the window's first sizes came in (a
// window manager may show the window at a few pixels first), and the
// toolkit warned of nothing, a squeezed scrollbar included.
TEST_F(SectionsSmallScreenTest, TheRecentItemsHaveTheirHeightAndTheToolkitWarnsOfNothing)
{
    ASSERT_TRUE(m_warnings->IsWatching());
    const wxWindow* recent = m_main->GetRecentItems();
    EXPECT_GE(recent->GetClientSize().y, 8 * recent->GetCharHeight());
    for (const std::string& message : m_warnings->GetMessages())
        ADD_FAILURE() << message;
}

// At the main window's first size every section panel of every kind, each
// notebook page of it included, shows every control in the section area
// without scrolling, none cut by a parent; and every list column is as
// wide as its header needs.
TEST_F(SectionsSmallScreenTest, EverySectionShowsWholeAtTheFirstWindowSize)
{
    SectionPanel* area = m_main->GetSectionPanel();
    std::set<const DatabaseRecordPanel*> seen;
    size_t controls = 0;
    ShowEverySection([&](DatabaseRecord* record, uint32_t section, DatabaseRecordPanel* panel) {
        const wxRect visible(area->GetClientSize());
        EXPECT_EQ(area->GetViewStart(), wxPoint(0, 0));
        EXPECT_TRUE(visible.Contains(InArea(*area, *panel))) << "the section area scrolls";
        const wxSize least = panel->GetBestSize();
        EXPECT_GE(panel->GetSize().x, least.x) << "the panel is squeezed";
        EXPECT_GE(panel->GetSize().y, least.y) << "the panel is squeezed";
        std::set<wxString> faults;
        const bool first = seen.insert(panel).second;
        const wxString name = wxString::Format("%d-%s", record->GetRecordType(), SectionName(section));
        LookAtEveryPage(panel, name, [&](const std::vector<wxWindow*>& view, const wxString& picture) {
            if (first)
                TakeWindowScreenshotIfAsked(wxS("first-size-") + picture, panel);
            for (wxWindow* window : view) {
                ++controls;
                if (const wxString fault = Unreachable(window); !fault.empty())
                    faults.insert(fault);
                const wxRect rect = InArea(*area, *window);
                // The toolkit places a box's frame a little apart from where
                // it says; what the box holds is looked at one by one.
                if (!InInnerScrolledWindow(window, panel) && !window->IsKindOf(wxCLASSINFO(wxStaticBox))
                    && !visible.Contains(rect))
                    faults.insert(wxString::Format("%s at (%d,%d) %dx%d is outside the section area's %dx%d",
                        Describe(window), rect.x, rect.y, rect.width, rect.height, visible.width,
                        visible.height));
                if (auto* list = dynamic_cast<wxListCtrl*>(window))
                    for (const wxString& header : CutHeaders(list))
                        faults.insert(wxS("header cut: ") + header);
            }
        });
        for (const wxString& fault : faults)
            ADD_FAILURE() << fault;
    });
    EXPECT_FALSE(Database::Get()->IsModified());
    RecordProperty("panels", static_cast<int>(seen.size()));
    RecordProperty("windows", static_cast<int>(controls));
}

namespace {

// Where the window is in the section area's visible part: its place in the
// panel shown, which the area moves as it scrolls, and the panel's place.
wxRect InPanelShown(const SectionPanel& area, const wxWindow& window)
{
    const wxWindow* panel = area.GetCurrentPanel();
    return wxRect(
        panel->GetPosition() + (window.GetScreenPosition() - panel->GetScreenPosition()), window.GetSize());
}

// Shown as whole as the room allows: along each direction inside it, or,
// where it is longer than the room, over all of it.
bool ShownWhole(const wxRect& rect, const wxSize& room)
{
    const auto along = [](int begin, int length, int space) {
        return length <= space ? begin >= 0 && begin + length <= space
                               : begin <= 0 && begin + length >= space;
    };
    return along(rect.x, rect.width, room.x) && along(rect.y, rect.height, room.y);
}

// The control the layout of a panel, a group box or a notebook page places
// that holds window: window itself or the control it is a part of (a
// list of rows, an optional date).
const wxWindow* PlacedControl(const wxWindow* window, const wxWindow* panel)
{
    const wxWindow* placed = window;
    for (const wxWindow* up = window->GetParent(); up != nullptr && up != panel; placed = up, up = up->GetParent())
        if (dynamic_cast<const wxStaticBox*>(up) != nullptr || dynamic_cast<const wxBookCtrlBase*>(up->GetParent()))
            break;
    return placed;
}

// The label the layout puts right before the control; null when none.
const wxWindow* LabelOf(const wxWindow* control)
{
    const wxSizer* sizer = control->GetContainingSizer();
    if (sizer == nullptr)
        return nullptr;
    const wxSizerItemList& items = sizer->GetChildren();
    for (size_t index = 1; index < items.size(); ++index)
        if (items[index]->GetWindow() == control) {
            const wxWindow* before = items[index - 1]->GetWindow();
            return before != nullptr && before->IsShown() && dynamic_cast<const wxStaticText*>(before) != nullptr
                ? before
                : nullptr;
        }
    return nullptr;
}

// The group box around the window: the innermost static box that holds
// it; null when none.
const wxWindow* BoxAround(const wxWindow* window, const wxWindow* panel)
{
    for (const wxWindow* up = window->GetParent(); up != nullptr && up != panel; up = up->GetParent())
        if (dynamic_cast<const wxStaticBox*>(up) != nullptr)
            return up;
    return nullptr;
}

// Gives start the keyboard, then presses Tab, as the user does, until the
// keyboard leaves the panel shown or comes back to a window it reached;
// each window of the panel that gets the keyboard must be shown as whole
// as the area's room allows, and where they fit, with the control it is a
// part of and that control's label, and, where the area scrolled to it,
// with the group box around it; each joins reached.
void TabOnFrom(SectionPanel& area, wxWindow* start, std::set<wxWindow*>& reached)
{
    start->SetFocus();
    FlushEvents();
    wxWindow* focus = wxWindow::FindFocus();
    wxPoint viewBefore = area.GetViewStart();
    const wxWindow* panel = area.GetCurrentPanel();
    for (int press = 0; press < 300; ++press) {
        if (focus == nullptr || !area.GetCurrentPanel()->IsDescendant(focus) || !reached.insert(focus).second)
            return;
        const wxRect rect = InPanelShown(area, *focus);
        const wxSize room = area.GetClientSize();
        EXPECT_TRUE(ShownWhole(rect, room))
            << Describe(focus) << " at (" << rect.x << "," << rect.y << ") " << rect.width << "x"
            << rect.height << " in an area of " << room.x << "x" << room.y;
        // The control the focus is a part of, and its label, where they fit.
        const wxWindow* control = PlacedControl(focus, panel);
        wxRect whole = rect.Union(InPanelShown(area, *control));
        const wxWindow* label = LabelOf(control);
        if (label != nullptr)
            whole.Union(InPanelShown(area, *label));
        if (whole.width <= room.x && whole.height <= room.y) {
            EXPECT_TRUE(ShownWhole(whole, room))
                << Describe(focus) << " in " << Describe(control) << " with its label \""
                << (label != nullptr ? label->GetLabel() : wxString()) << "\" at (" << whole.x << "," << whole.y
                << ") " << whole.width << "x" << whole.height << " in an area of " << room.x << "x" << room.y;
        }
        // Along each direction the area scrolled, the box is shown whole.
        const wxWindow* box = BoxAround(focus, panel);
        if (box != nullptr) {
            const wxRect boxRect = InPanelShown(area, *box);
            const bool across = area.GetViewStart().x != viewBefore.x && boxRect.width <= room.x;
            const bool down = area.GetViewStart().y != viewBefore.y && boxRect.height <= room.y;
            if (across || down) {
                EXPECT_TRUE(ShownWhole(wxRect(across ? boxRect.x : 0, down ? boxRect.y : 0,
                                           across ? boxRect.width : 1, down ? boxRect.height : 1),
                    room))
                    << Describe(focus) << " scrolled to without its box \""
                    << static_cast<const wxStaticBox*>(box)->GetLabel() << "\" at (" << boxRect.x << ","
                    << boxRect.y << ") " << boxRect.width << "x" << boxRect.height;
            }
        }
        viewBefore = area.GetViewStart();
        EXPECT_TRUE(RealInput::Keys(wxS("Tab")));
        const wxWindow* before = focus;
        // A Tab always moves the keyboard: wait for the toolkit to say so.
        for (int look = 0; look < 20000 && (focus = wxWindow::FindFocus()) == before; ++look) {
            wxTheApp->ProcessPendingEvents();
            wxYield();
            wxMilliSleep(1);
        }
        if (focus == before) {
            ADD_FAILURE() << "Tab did not move the keyboard from " << Describe(before);
            return;
        }
        // The area follows the keyboard at once or, for a control whose
        // move the toolkit keeps quiet about, once idle.
        FlushEvents();
    }
}

// The scrolled window's scrollbars are the classic ones, shown whenever
// there is more to see, not the toolkit's overlay indicators, shown only
// while the pointer rests on the window's edge (the toolkit marks those
// with the style class "overlay-indicator").
bool ScrollbarsStayInSight(const wxWindow& scrolled)
{
    using GetBar = void* (*)(void*);
    using GetContext = void* (*)(void*);
    using HasClass = int (*)(void*, const char*);
    const auto vertical
        = reinterpret_cast<GetBar>(::dlsym(RTLD_DEFAULT, "gtk_scrolled_window_get_vscrollbar"));
    const auto horizontal
        = reinterpret_cast<GetBar>(::dlsym(RTLD_DEFAULT, "gtk_scrolled_window_get_hscrollbar"));
    const auto context = reinterpret_cast<GetContext>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_style_context"));
    const auto hasClass = reinterpret_cast<HasClass>(::dlsym(RTLD_DEFAULT, "gtk_style_context_has_class"));
    if (vertical == nullptr || horizontal == nullptr || context == nullptr || hasClass == nullptr)
        return false;
    for (GetBar bar : { vertical, horizontal }) {
        void* scrollbar = bar(scrolled.GetHandle());
        if (scrollbar == nullptr || hasClass(context(scrollbar), "overlay-indicator") != 0)
            return false;
    }
    return true;
}

// The window or one inside it had the keyboard.
bool Reached(const wxWindow* window, const std::set<wxWindow*>& reached)
{
    for (const wxWindow* had : reached) {
        for (const wxWindow* up = had; up != nullptr; up = up->GetParent()) {
            if (up == window)
                return true;
        }
    }
    return false;
}

} // namespace

// At 900 by 650 the sections that need more room than the section area
// has show scrollbars that stay in sight (not the toolkit's overlay, shown
// only under the pointer), a notch of the wheel scrolls them by lines;
// Tab, pressed as a user does, takes the keyboard through every control of
// each, notebook page by page, and the area scrolls to show each control
// it reaches with its label, and the group box around it where the box
// fits.
TEST_F(SectionsSmallScreenTest, TabShowsEveryControlOfTheSectionsThatScroll)
{
    ASSERT_TRUE(RealInput::Available());
    m_main->SetSize(900, 650);
    FlushEvents();
    SectionPanel* area = m_main->GetSectionPanel();
    ASSERT_TRUE(RealInput::FocusWindowOf(m_main));
    std::set<const DatabaseRecordPanel*> seen;
    size_t scrolling = 0;
    size_t controls = 0;
    ShowEverySection([&](DatabaseRecord*, uint32_t, DatabaseRecordPanel* panel) {
        const wxSize need = panel->GetBestSize();
        if (!seen.insert(panel).second || (need.x <= area->GetSize().x && need.y <= area->GetSize().y))
            return;
        ++scrolling;
        EXPECT_TRUE(ScrollbarsStayInSight(*area))
            << "the section area shows the toolkit's overlay scrollbars";
        if (need.y > area->GetClientSize().y) {
            // A notch of the wheel scrolls by lines of some pixels, not
            // by pixels.
            const int top = area->GetViewStart().y;
            EXPECT_TRUE(RealInput::TurnWheelDown(area, 1));
            for (int look = 0; look < 20000 && area->GetViewStart().y == top; ++look) {
                wxYield();
                wxMilliSleep(1);
            }
            const int last = area->GetVirtualSize().y - area->GetClientSize().y;
            EXPECT_GE(area->GetViewStart().y, std::min(top + 16, last));
        }
        LookAtEveryPage(panel, wxString(), [&](const std::vector<wxWindow*>& view, const wxString&) {
            // Tab from the first control that takes the keyboard, then again
            // from each editing control it did not reach: Tab leaves a
            // read-only drop-down list for the toolkit's own order.
            std::set<wxWindow*> reached;
            for (wxWindow* window : view) {
                const bool start
                    = reached.empty() ? window->CanAcceptFocusFromKeyboard() : IsEditingControl(window);
                if (!start || !window->IsEnabled() || Reached(window, reached))
                    continue;
                TabOnFrom(*area, window, reached);
                EXPECT_TRUE(Reached(window, reached)) << Describe(window) << " never had the keyboard";
            }
            EXPECT_FALSE(reached.empty());
            controls += reached.size();
        });
    });
    EXPECT_GE(scrolling, 5u);
    RecordProperty("sections_scrolling", static_cast<int>(scrolling));
    RecordProperty("controls_reached", static_cast<int>(controls));
}
