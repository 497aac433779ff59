/*
 * Measures whole editor sessions, with both sides of the measurement in one program.
 * MeasureSessions starts the program again for each run, and RunSession is what that child
 * executes: it loads the folder, lists everyone, opens a player and closes the window. The child
 * writes two labelled lines to its standard output, which RunOne reads through a pipe. The exit
 * time spans both processes: the child prints its steady clock just before closing, and the parent
 * subtracts that from its own reading once the child has ended, so both must read the same clock.
 */
#include "bench/SessionBench.h"

#include "bench/Median.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "app/EditorApplication.h"
#include "editor/base/EditorSettings.h"
#include "editor/base/ProgressDialog.h"
#include "editor/base/UILanguageManager.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/SearchPanel.h"
#include "editor/search/SearchRecordPanel.h"
#include "filters/SearchRecord.h"
#include "people/ActualPerson.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program; it is handed to posix_spawn so that the child gets
// the same environment, the display included.
extern char** environ;

// A const at namespace scope is private to its source file unless declared extern before, as the
// included header does; without that declaration main could not link to it.
const char kSessionOption[] = "--session";

namespace {

using Clock = std::chrono::steady_clock;

// Lines the session prints for the bench to read.
const char kFirstSectionLine[] = "first_section_ms:";
const char kClosingLine[] = "closing_ns:";

// Runs the event loop until nothing is pending and no window asks for more
// idle time: what the editor does while the user looks at the screen
// before the next click. Bounded, so that a window that always asks for
// idle time cannot hang the session.
void Settle()
{
    const Clock::time_point until = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < until) {
        while (wxTheApp->Pending())
            wxTheApp->Dispatch();
        // True means that some window wants more idle time. Idle handlers can also queue events,
        // so the loop then goes back to dispatching before it asks again.
        if (!wxTheApp->ProcessIdle())
            break;
    }
}

DBRecordListCtrl* ListOf(MainFrame& frame)
{
    auto* panel = dynamic_cast<SearchRecordPanel*>(frame.GetSectionPanel()->GetCurrentPanel());
    return panel != nullptr ? panel->GetSearchPanel()->GetResultList() : nullptr;
}

// The load of the Load Database command, without its chooser: the user's
// settings for what to load, the progress dialog, then the search section.
bool Load(MainFrame& frame, const wxString& folder)
{
    Database* database = Database::Get();
    const EditorSettings& settings = EditorSettings::Get();
    database->SetLoadAllLanguages(settings.GetLoadAllLanguages());
    database->SetLoadPlayingHistories(settings.GetLoadPlayingHistories());
    database->SetLoadNonPlayingHistories(settings.GetLoadNonPlayingHistories());
    bool loaded = false;
    {
        // The block destroys the dialog before the search section is shown, so it is gone from the
        // screen when the session goes on.
        ProgressDialog progress(&frame);
        progress.SetTitle(wxS("Loading Database"));
        progress.Show();
        loaded = database->Load(
            wxFileName::DirName(folder), UILanguageManager::Get().GetGameLanguageNumber(), &progress);
        progress.Hide();
    }
    if (!loaded)
        return false;
    SearchRecord& search = SearchRecord::Get();
    search.SetDatabase(database);
    search.SetCurrentSection(vex::Section::kSearchPeople);
    frame.ShowRecord(&search, vex::Section::kSearchPeople);
    return ListOf(frame) != nullptr;
}

// Enter in the empty search box: every person in the list.
DBRecordListCtrl* ListEveryone(MainFrame& frame)
{
    // Call only after Load has succeeded: it has checked that the search panel is current, and the
    // list and the cast below rely on that.
    DBRecordListCtrl* list = ListOf(frame);
    wxTextCtrl* box =
        dynamic_cast<SearchRecordPanel*>(frame.GetSectionPanel()->GetCurrentPanel())->GetSearchPanel()->GetSearchBox();
    wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
    enter.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(enter);
    return list->GetItemCount() > 0 ? list : nullptr;
}

// A player from the middle of the list, left in the player data section
// as the person figures leave theirs: the section with the most controls.
long PickPlayerRow(DBRecordListCtrl& list)
{
    const DBRecordArray& results = list.GetSearchData()->GetResults();
    // Only the second half is searched: with 1000 rows it tries 500 to 999, and the answer is -1
    // when none of them is a player.
    for (long row = list.GetItemCount() / 2; row < list.GetItemCount(); ++row) {
        auto* person = dynamic_cast<ActualPerson*>(results.GetAt(static_cast<size_t>(row)));
        if (person != nullptr && person->IsPlayer(true) && person->GetPlayer() != nullptr) {
            person->SetCurrentSection(vex::Section::kPersonPlayerData);
            return row;
        }
    }
    return -1;
}

// Milliseconds from a double click on the row until the person's section
// is drawn; negative when the person did not come up.
double OpenRow(MainFrame& frame, DBRecordListCtrl& list, long row)
{
    DatabaseRecord* person = list.GetSearchData()->GetResults().GetAt(static_cast<size_t>(row));
    list.SelectRecord(person);
    // The clock starts after the line is selected, so the time covers the activation and the
    // drawing that Update forces, not the selection.
    const Clock::time_point start = Clock::now();
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list.GetId());
    activated.SetEventObject(&list);
    activated.m_itemIndex = row;
    list.GetEventHandler()->ProcessEvent(activated);
    frame.Update();
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return frame.GetCurrentRecord() == person ? milliseconds : -1.0;
}

class SessionApplication : public EditorApplication
{
public:
    explicit SessionApplication(const wxString& folder) : m_folder(folder) { }

    bool OnInit() override
    {
        if (!EditorApplication::OnInit())
            return false;
        // Drive needs a running event loop to dispatch, settle and close in, and the loop starts
        // only after OnInit has returned; CallAfter queues the call until then.
        CallAfter(&SessionApplication::Drive);
        return true;
    }

private:
    void Drive()
    {
        auto* frame = dynamic_cast<MainFrame*>(GetTopWindow());
        if (frame == nullptr) {
            ExitMainLoop();
            return;
        }
        Settle();
        DBRecordListCtrl* list = Load(*frame, m_folder) ? ListEveryone(*frame) : nullptr;
        const long row = list != nullptr ? PickPlayerRow(*list) : -1;
        if (row >= 0) {
            Settle();
            const double opened = OpenRow(*frame, *list, row);
            if (opened >= 0)
                std::printf("%s %.3f\n", kFirstSectionLine, opened);
        }
        // Work left over from the opening is finished here, so that it does not count towards the
        // exit time. A failed load or opening also comes this way and closes normally; the parent
        // notices it by the first line not being there.
        Settle();
        std::printf("%s %lld\n", kClosingLine,
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count()));
        // Output to a pipe is held in a buffer, and the lines would be lost if the process ended
        // without flushing it.
        std::fflush(stdout);
        frame->Close(false);
    }

    wxString m_folder;
};

// One session: its figures, or false when it failed.
bool RunOne(const char* program, const wxString& folder, double& opened, double& exited)
{
    int out[2];
    if (::pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The write end becomes the child's standard output; both original descriptors are then closed
    // in the child, which leaves that one copy.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const std::string path = folder.utf8_string();
    std::vector<char*> args = {const_cast<char*>(program), const_cast<char*>(kSessionOption),
        const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program, &actions, nullptr, args.data(), environ);
    // The parent's own write end has to be closed before the reading starts: while it is open,
    // read never reports the end of the output and the loop below would wait forever.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return false;
    }
    std::string text;
    char buffer[4096];
    // Reads until the child's output ends, and only then waits for the child, which would block on
    // a full pipe if nobody read it. An interrupted read is tried again; another error ends the
    // loop.
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            text.append(buffer, static_cast<size_t>(got));
        else if (errno != EINTR)
            break;
    }
    ::close(out[0]);
    int status = 0;
    const bool ended = ::waitpid(child, &status, 0) == child;
    // Taken right after waitpid, because the output can end before the process does.
    const Clock::time_point end = Clock::now();
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    const size_t openLine = text.find(kFirstSectionLine);
    const size_t closeLine = text.find(kClosingLine);
    if (openLine == std::string::npos || closeLine == std::string::npos)
        return false;
    // sizeof counts the label's closing null, which makes up for the space printed after the
    // label, so the parsing starts at the number.
    opened = std::atof(text.c_str() + openLine + sizeof kFirstSectionLine);
    const long long closing = std::atoll(text.c_str() + closeLine + sizeof kClosingLine);
    // Subtracted in whole nanoseconds and converted afterwards: closing at 5,000,000,000 and
    // ending at 5,250,000,000 gives 250 ms.
    exited = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(end.time_since_epoch()).count()
                 - closing)
             / 1e6;
    return true;
}

// The values must not be empty; five runs give the one at index 2.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

// One failed session ends the measurement and leaves the figures untouched.
bool MeasureSessions(const char* program, const wxString& folder, SessionFigures& figures)
{
    std::vector<double> opening;
    std::vector<double> exiting;
    for (int run = 0; run < kTimedRuns; ++run) {
        double opened = 0;
        double exited = 0;
        if (!RunOne(program, folder, opened, exited))
            return false;
        opening.push_back(opened);
        exiting.push_back(exited);
    }
    figures.firstSectionMilliseconds = Median(opening);
    figures.exitMilliseconds = Median(exiting);
    return true;
}

int RunSession(const char* program, const wxString& folder)
{
    // The editor as its program entry sets it up.
    EditorApplication::EndProcessAtExit();
    RecordPanelCache::Get().SetBuildsAhead(true);
    // wxEntry runs the application object set here and deletes it at the end, so it has to be on
    // the heap and set before the call.
    wxApp::SetInstance(new SessionApplication(folder));
    // Just the program's name is passed on, which keeps the session option and the folder out of
    // the toolkit's command line.
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    return wxEntry(argc, argv);
}
