/*
 * Plays a random user against the running editor: once started, a timer ticks, and a tick makes at
 * most one action, drawn from a generator seeded by the caller. The toolkit's modal dialog hook
 * calls Enter and Exit, which keep m_dialogs as a stack of the open dialogs; its last entry, or
 * else the main window, is what keys and clicks go to. When the time is up, the ticks close the
 * dialogs one by one and then end the main loop.
 */
#include "monkey/MonkeyDriver.h"

#include "editor/base/EditorSettings.h"
#include "editor/database/OptionsDialog.h"
#include "editor/frame/MainFrame.h"
#include "gui/RealInput.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/time.h>
#include <wx/toplevel.h>

#include <cstdio>
#include <iterator>

namespace {

constexpr int kTickMilliseconds = 60;

const char* const kKeys[] = { "Tab", "shift+Tab", "Return", "Escape", "Up", "Down", "Left", "Right", "Page_Up",
    "Page_Down", "Home", "End", "space", "BackSpace", "Delete", "minus", "period", "ctrl+a", "ctrl+c", "ctrl+v",
    "ctrl+x", "ctrl+z", "alt+f", "alt+e", "alt+h", "F10", "shift+Down", "shift+End", "a", "e", "s", "x", "1", "7",
    "0" };
const char kTyped[] = "abcdefghijklmnopqrstuvwxyz0123456789 -.";
const char* const kMessageAnswers[] = { "Return", "Escape", "alt+y", "alt+n", "alt+c", "Tab", "space" };
const wxWindowID kDialogButtons[] = { wxID_OK, wxID_CANCEL, wxID_YES, wxID_NO, wxID_CLOSE };

// Message boxes are handled by keys alone: the driver neither clicks in them nor looks for their
// buttons.
bool IsNative(const wxDialog* dialog)
{
    return dynamic_cast<const wxMessageDialogBase*>(dialog) != nullptr;
}

// Gathers the items that can be chosen now, going down into sub-menus. Exit is left out by id and
// by label, since choosing it would close the editor before the time is up.
void CollectMenuItems(wxMenu* menu, std::vector<wxMenuItem*>& items)
{
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSubMenu())
            CollectMenuItems(item->GetSubMenu(), items);
        else if (!item->IsSeparator() && item->IsEnabled() && item->GetId() != wxID_EXIT
            && item->GetItemLabelText() != wxS("Exit"))
            items.push_back(item);
    }
}

MainFrame* FindFrame()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<MainFrame*>(window); frame != nullptr && !frame->IsBeingDeleted())
            return frame;
    return nullptr;
}

} // namespace

// The 1000LL makes the product 64 bits wide, so a long run does not overflow an int; 60 seconds
// put the end 60000 ms from now.
MonkeyDriver::MonkeyDriver(unsigned seed, const WindowKind& kind, int seconds, const wxString& workFolder)
    : m_random(seed)
    , m_kind(kind)
    , m_endAt(wxGetLocalTimeMillis().GetValue() + 1000LL * seconds)
    , m_workFolder(workFolder)
    , m_timer(this)
{
    Bind(wxEVT_TIMER, &MonkeyDriver::OnTick, this);
}

// After this neither a tick nor the dialog hook can call into the destroyed driver.
MonkeyDriver::~MonkeyDriver()
{
    m_timer.Stop();
    Unregister();
}

void MonkeyDriver::Start()
{
    Register();
    m_timer.Start(kTickMilliseconds);
}

// Both ends of the distribution are included, so Roll(3) gives 0, 1 or 2. below must be at least
// 1.
int MonkeyDriver::Roll(int below)
{
    return std::uniform_int_distribution<int>(0, below - 1)(m_random);
}

// Flushed at once, so that the line is not lost if the process aborts soon after.
void MonkeyDriver::Log(const wxString& text)
{
    std::fprintf(stderr, "monkey %ld: %s\n", m_actions, static_cast<const char*>(text.utf8_str()));
    std::fflush(stderr);
}

// Called before a modal dialog is shown. wxID_NONE lets it open; another value becomes the result
// of ShowModal without the dialog appearing, so a cancelled chooser never joins the stack.
int MonkeyDriver::Enter(wxDialog* dialog)
{
    // A folder or file chooser could make folders anywhere.
    if (dynamic_cast<wxDirDialog*>(dialog) != nullptr || dynamic_cast<wxFileDialog*>(dialog) != nullptr) {
        Log(wxS("a folder or file chooser, cancelled unseen"));
        return wxID_CANCEL;
    }
    m_dialogs.push_back(dialog);
    Log(wxS("dialog opened: ") + dialog->GetTitle());
    return wxID_NONE;
}

// Searches from the top, where the closing dialog normally is; one that was never pushed leaves
// the stack as it was.
void MonkeyDriver::Exit(wxDialog* dialog)
{
    for (size_t i = m_dialogs.size(); i-- > 0;)
        if (m_dialogs[i] == dialog) {
            m_dialogs.erase(m_dialogs.begin() + static_cast<long>(i));
            break;
        }
    if (dynamic_cast<OptionsDialog*>(dialog) != nullptr)
        KeepUserFolderInside();
}

// Runs at the start of a tick as well as after the options dialog, so a changed folder is put back
// before the next action.
void MonkeyDriver::KeepUserFolderInside()
{
    EditorSettings& settings = EditorSettings::Get();
    if (!settings.GetUserDataFolder().StartsWith(m_workFolder)) {
        Log(wxS("user data folder typed outside the work folder, put back: ") + settings.GetUserDataFolder());
        settings.SetUserDataFolder(m_workFolder + wxS("/user/"));
    }
}

const wxWindow* MonkeyDriver::Top() const
{
    if (!m_dialogs.empty())
        return m_dialogs.back();
    return FindFrame();
}

void MonkeyDriver::FocusTop()
{
    const wxWindow* top = Top();
    if (top == nullptr)
        return;
    if (!m_dialogs.empty() && IsNative(m_dialogs.back()))
        RealInput::FocusWindowTitled(m_dialogs.back()->GetTitle());
    else
        RealInput::FocusWindowOf(top);
}

// A tick can arrive while some code yields; acting then would run a command in the middle of that
// code, so the tick is dropped. A modal dialog runs an event loop of its own, so ticks go on while
// it is open.
void MonkeyDriver::OnTick(wxTimerEvent&)
{
    wxEventLoopBase* active = wxEventLoopBase::GetActive();
    if (active == nullptr || active->IsYielding())
        return;
    KeepUserFolderInside();
    if (Ending())
        return;
    MainFrame* frame = FindFrame();
    if (frame == nullptr) {
        Log(wxS("the main window closed"));
        // An end time of 0 is already past, so the next tick goes to Ending, which closes what is
        // left and stops the loop.
        m_endAt = 0;
        return;
    }
    Act(*frame);
}

void MonkeyDriver::Act(MainFrame& frame)
{
    ++m_actions;
    // The counter stands still while a dialog is open, because the && skips the increment.
    if (m_dialogs.empty() && ++m_sinceBringUp >= kBringUpEvery) {
        m_sinceBringUp = 0;
        Log(wxS("bring up ") + m_kind.name + wxS(": ") + BringUp(m_kind, frame, m_random));
        return;
    }
    // Without a dialog the shares are 58 keys, 30 clicks and 12 menu commands in a hundred; with
    // one, 45 keys, 30 clicks and 25 answers. A roll of 80 thus chooses a menu command or answers
    // the dialog.
    const int roll = Roll(100);
    if (roll < 45)
        PressKeys();
    else if (roll < 75)
        ClickSomewhere();
    else if (roll < 87 && m_dialogs.empty())
        ChooseMenuCommand(frame);
    else if (!m_dialogs.empty())
        AnswerDialog();
    else
        PressKeys();
}

void MonkeyDriver::PressKeys()
{
    FocusTop();
    // One time in four, types one to six characters; the minus one below keeps the array's closing
    // null out of the draw.
    if (Roll(4) == 0) {
        wxString text;
        for (int n = 1 + Roll(6); n > 0; --n)
            text += kTyped[Roll(static_cast<int>(sizeof(kTyped) - 1))];
        Log(wxS("type \"") + text + wxS("\""));
        RealInput::Type(text);
        return;
    }
    const wxString key = wxString::FromUTF8(kKeys[Roll(static_cast<int>(std::size(kKeys)))]);
    Log(wxS("key ") + key);
    RealInput::Keys(key);
}

void MonkeyDriver::ClickSomewhere()
{
    const wxWindow* top = Top();
    if (top == nullptr || (!m_dialogs.empty() && IsNative(m_dialogs.back()))) {
        PressKeys();
        return;
    }
    const wxSize size = top->GetClientSize();
    // An empty client area would ask Roll for a number below 0.
    if (size.x <= 0 || size.y <= 0)
        return;
    const wxPoint at(Roll(size.x), Roll(size.y));
    // Of ten rolls, 0 to 6 click, 7 and 8 double click, and 9 clicks the right button.
    const int how = Roll(10);
    Log(wxString::Format("%s at %d,%d of %s", how < 7 ? "click" : (how < 9 ? "double click" : "right click"), at.x,
        at.y, top->GetLabel()));
    if (how < 7)
        RealInput::Click(top, at);
    else if (how < 9)
        RealInput::DoubleClick(top, at);
    else
        RealInput::RightClick(top, at);
}

void MonkeyDriver::ChooseMenuCommand(MainFrame& frame)
{
    // Runs the update handlers first, so that IsEnabled tells the present state and not that of
    // the last time a menu was open.
    frame.DoMenuUpdates();
    std::vector<wxMenuItem*> items;
    if (wxMenuBar* bar = frame.GetMenuBar())
        for (size_t i = 0; i < bar->GetMenuCount(); ++i)
            CollectMenuItems(bar->GetMenu(i), items);
    if (items.empty())
        return;
    wxMenuItem* item = items[static_cast<size_t>(Roll(static_cast<int>(items.size())))];
    Log(wxS("menu ") + item->GetItemLabelText());
    QueueMenuCommand(frame, item->GetId());
}

// Needs an open dialog, since back() on an empty stack is undefined; Act checks this before
// calling.
void MonkeyDriver::AnswerDialog()
{
    wxDialog* dialog = m_dialogs.back();
    if (IsNative(dialog)) {
        const wxString key = wxString::FromUTF8(kMessageAnswers[Roll(static_cast<int>(std::size(kMessageAnswers)))]);
        Log(wxS("answer ") + dialog->GetTitle() + wxS(" with ") + key);
        FocusTop();
        RealInput::Keys(key);
        return;
    }
    std::vector<wxWindow*> buttons;
    // Only standard buttons that exist and are visible take part; a dialog with none of them gets
    // keys instead.
    for (wxWindowID id : kDialogButtons)
        if (wxWindow* button = dialog->FindWindow(id); button != nullptr && button->IsShownOnScreen())
            buttons.push_back(button);
    if (buttons.empty()) {
        PressKeys();
        return;
    }
    wxWindow* button = buttons[static_cast<size_t>(Roll(static_cast<int>(buttons.size())))];
    Log(wxS("answer ") + dialog->GetTitle() + wxS(" with ") + button->GetLabel());
    FocusTop();
    RealInput::Click(button);
}

// After the run's time: the dialogs are cancelled from the top, then the
// windows go, which ends the program's loop.
bool MonkeyDriver::Ending()
{
    if (wxGetLocalTimeMillis().GetValue() < m_endAt)
        return false;
    // One dialog for each tick: its modal loop must return, and Exit take it off the stack, before
    // the one below can be ended. A message box gets Escape again on later ticks until it is gone.
    if (!m_dialogs.empty()) {
        wxDialog* dialog = m_dialogs.back();
        if (IsNative(dialog)) {
            FocusTop();
            RealInput::Keys(wxS("Escape"));
        } else if (dialog->IsModal()) {
            // Not one that a click of its own is ending already.
            dialog->EndModal(wxID_CANCEL);
        }
        return true;
    }
    // Stopped first, so that no further tick acts on windows being destroyed.
    m_timer.Stop();
    Log(wxS("the run ends"));
    for (wxWindow* window : wxTopLevelWindows)
        window->Destroy();
    // Makes MainLoop return to its caller, which can then read the count of actions.
    wxTheApp->ExitMainLoop();
    return true;
}
