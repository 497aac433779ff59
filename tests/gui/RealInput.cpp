/*
 * Builds xdotool command lines and runs them, one child process for a call, with its exit code as
 * the answer. Points are turned from a window's client coordinates into the screen's, and windows
 * are found by title. True means that xdotool did its part; the toolkit handles the input later,
 * when its event loop runs again, so a caller has to wait for the effect.
 */
#include "gui/RealInput.h"

#include <wx/arrstr.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs xdotool with the arguments and waits for it; true when it ended well.
bool RunXdotool(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    std::string program = "xdotool";
    argv.push_back(program.data());
    // The argument list needs writable strings. Its pointers lead into program and copies, so
    // neither may change or go away before the child is spawned.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // What xdotool prints is of no use to the test.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "xdotool", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return false;
    int status = 0;
    // waitpid can fail because a signal interrupted it, so it is called again until the child's
    // status is there to read.
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A regular expression that matches exactly the text.
std::string ExactPattern(const wxString& text)
{
    // The title "Save Changes?" becomes "^Save Changes\?$": the anchors keep a longer title from
    // matching, and the backslash takes the question mark literally.
    std::string pattern = "^";
    for (const wxUniChar c : text) {
        // A title's other letters may reach xdotool in another encoding.
        if (!c.IsAscii()) {
            pattern += ".*";
            continue;
        }
        const char ascii = static_cast<char>(c.GetValue());
        if (std::string("\\^$.|?*+()[]{}").find(ascii) != std::string::npos)
            pattern += '\\';
        pattern += ascii;
    }
    return pattern + "$";
}

bool ClickTimes(const wxWindow* window, wxPoint at, int times, const char* button = "1")
{
    if (window == nullptr)
        return false;
    // No point given: a client area of 200 by 40 is clicked at (100, 20).
    if (at == wxDefaultPosition) {
        const wxSize size = window->GetClientSize();
        at = wxPoint(size.x / 2, size.y / 2);
    }
    const wxPoint screen = window->ClientToScreen(at);
    // With --sync the click waits until the pointer has moved. Repeated clicks follow at 60 ms,
    // close enough together to count as a double click.
    return RunXdotool({ "mousemove", "--sync", std::to_string(screen.x), std::to_string(screen.y), "click",
        "--repeat", std::to_string(times), "--delay", "60", button });
}

} // namespace

namespace RealInput {

bool Available()
{
    return RunXdotool({ "version" });
}

bool FocusWindowTitled(const wxString& title)
{
    // "%1" is the first window the search found, so of two shown windows with the same title just
    // one gets the keyboard.
    return RunXdotool(
        { "search", "--onlyvisible", "--name", ExactPattern(title), "windowfocus", "--sync", "%1" });
}

bool IsWindowTitled(const wxString& title)
{
    // A search that matches no window ends with a failure code, which makes the answer false.
    return RunXdotool({ "search", "--onlyvisible", "--name", ExactPattern(title) });
}

bool FocusWindowOf(const wxWindow* window)
{
    const wxWindow* top = window != nullptr ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr;
    return top != nullptr && FocusWindowTitled(top->GetLabel());
}

bool Click(const wxWindow* window, wxPoint at)
{
    return ClickTimes(window, at, 1);
}

bool DoubleClick(const wxWindow* window, wxPoint at)
{
    return ClickTimes(window, at, 2);
}

bool RightClick(const wxWindow* window, wxPoint at)
{
    return ClickTimes(window, at, 1, "3");
}

bool MiddleClick(const wxWindow* window, wxPoint at)
{
    return ClickTimes(window, at, 1, "2");
}

bool TurnWheelDown(const wxWindow* window, int notches, wxPoint at)
{
    // The X server's buttons 4 and 5 are the wheel's notches up and down.
    return ClickTimes(window, at, notches, "5");
}

bool Type(const wxString& text)
{
    // "--": a text that starts with a minus is not an option.
    return RunXdotool({ "type", "--delay", "20", "--", std::string(text.utf8_str()) });
}

bool Keys(const wxString& keys)
{
    // The keys are separated by spaces: "ctrl+a Return" becomes two arguments, pressed in that
    // order by one xdotool run.
    std::vector<std::string> arguments = { "key", "--delay", "40" };
    for (const wxString& key : wxSplit(keys, ' '))
        arguments.push_back(std::string(key.utf8_str()));
    return RunXdotool(arguments);
}

} // namespace RealInput
