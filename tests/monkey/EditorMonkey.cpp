// editormonkey --seed N --kind KIND --seconds T --work FOLDER
//
// The editor as the program starts it, with a careless user inside
// (MonkeyDriver): a database made by the builder is loaded, then random
// keys, clicks, menu commands and dialog answers go to it for T seconds,
// coming back again and again to windows of one kind. Every file the run
// writes stays in FOLDER (made empty by the caller): the preferences, the
// program folder with the database, the user's databases. A toolkit
// assertion aborts the run; the sanitizers end it at their first finding.
// The same seed plays the same choices again. scripts/monkey runs it.
#include "database/Database.h"
#include "app/EditorApplication.h"
#include "editor/base/EditorSettings.h"
#include "editor/base/ProgressDialog.h"
#include "editor/frame/MainFrame.h"
#include "filters/SearchRecord.h"
#include "monkey/MonkeyDriver.h"
#include "monkey/WindowKinds.h"
#include "tools/builder/DatabaseBuilder.h"

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

wxIMPLEMENT_APP_NO_MAIN(EditorApplication);

namespace {

constexpr int32_t kPeople = 300;

void AbortOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
    const wxString& message)
{
    std::fprintf(stderr, "wx assertion at %s:%d in %s: %s %s\n", static_cast<const char*>(file.utf8_str()), line,
        static_cast<const char*>(function.utf8_str()), static_cast<const char*>(condition.utf8_str()),
        static_cast<const char*>(message.utf8_str()));
    std::abort();
}

bool MakeFolder(const std::string& path)
{
    return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

// HOME and the desktop's folders inside the work folder, the language
// fixed, and a browser that opens nothing (the help pages' links).
bool PrepareEnvironment(const std::string& work)
{
    const std::string home = work + "/home";
    const std::string bin = work + "/bin";
    if (!MakeFolder(home) || !MakeFolder(home + "/.config") || !MakeFolder(bin))
        return false;
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    ::setenv("XDG_CACHE_HOME", home.c_str(), 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LANGUAGE");
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
    ::setenv("NO_AT_BRIDGE", "1", 1);
    ::setenv("GDK_GL", "disable", 1);
    wxFFile opener(wxString::FromUTF8(bin + "/xdg-open"), "w");
    if (!opener.IsOpened() || !opener.Write(wxS("#!/bin/sh\nexit 0\n")) || !opener.Close())
        return false;
    ::chmod((bin + "/xdg-open").c_str(), 0755);
    const char* path = std::getenv("PATH");
    ::setenv("PATH", (bin + ":" + (path != nullptr ? path : "/usr/bin:/bin")).c_str(), 1);
    return true;
}

// The program folder: "editor data" from the source tree and a database
// made by the builder among those that came with the game.
bool PrepareProgramFolder(const std::string& work, unsigned seed, std::string& database)
{
    const std::string program = work + "/program";
    database = program + "/data/db/Monkey Database";
    if (!MakeFolder(program) || !MakeFolder(program + "/data") || !MakeFolder(program + "/data/db")
        || !MakeFolder(work + "/user"))
        return false;
    if (::symlink(VEX_SOURCE_RESOURCES_DIR, (program + "/editor data").c_str()) != 0)
        return false;
    BuildOptions options;
    options.people = kPeople;
    options.seed = seed;
    Database builder;
    if (!DatabaseBuilder(options).Build(builder, wxString::FromUTF8(database)))
        return false;
    wxFFile description(wxString::FromUTF8(database + "/Monkey Database.xml"), "w");
    return description.IsOpened()
        && description.Write(wxS("<?xml version=\"1.0\"?><properties><string id=\"name\" value=\"Monkey "
                                 "Database\"/></properties>"))
        && description.Close() && ::chdir(program.c_str()) == 0;
}

// As the Load command does once the chooser gave the folder.
bool LoadDatabase(MainFrame& frame, const std::string& folder)
{
    Database* database = Database::Get();
    database->SetLoadAllLanguages(true);
    database->SetLoadPlayingHistories(true);
    database->SetLoadNonPlayingHistories(true);
    {
        ProgressDialog progress(&frame);
        progress.SetTitle(wxS("Loading Database"));
        progress.Show();
        if (!database->Load(wxFileName::DirName(wxString::FromUTF8(folder)), 0, &progress))
            return false;
    }
    frame.SetCurrentDatabase(wxString::FromUTF8(folder), true);
    SearchRecord::Get().SetDatabase(database);
    frame.ShowRecord(&SearchRecord::Get(), SearchRecord::Get().GetCurrentSection());
    return true;
}

MainFrame* FindFrame()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<MainFrame*>(window))
            return frame;
    return nullptr;
}

int Usage()
{
    std::fprintf(stderr, "usage: editormonkey --seed N --kind KIND --seconds T --work FOLDER\nkinds:");
    for (const WindowKind& kind : AllWindowKinds())
        std::fprintf(stderr, " %s", static_cast<const char*>(kind.name.utf8_str()));
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned seed = 1;
    int seconds = 60;
    wxString kindName;
    std::string work;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seed")
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (option == "--seconds")
            seconds = std::atoi(argv[i + 1]);
        else if (option == "--kind")
            kindName = wxString::FromUTF8(argv[i + 1]);
        else if (option == "--work")
            work = argv[i + 1];
    }
    if (work.empty() || !PrepareEnvironment(work))
        return Usage();
    wxSetAssertHandler(AbortOnAssert);
    int argcOne = 1;
    if (!wxEntryStart(argcOne, argv)) {
        std::fprintf(stderr, "editormonkey: needs a display\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    WindowKind kind;
    std::string database;
    int result = 0;
    if (!FindWindowKind(kindName, kind)) {
        result = Usage();
    } else if (!PrepareProgramFolder(work, seed, database)) {
        std::fprintf(stderr, "editormonkey: the program folder could not be made\n");
        result = 1;
    } else if (!wxGetApp().OnInit() || FindFrame() == nullptr) {
        std::fprintf(stderr, "editormonkey: the editor did not start\n");
        result = 1;
    } else {
        EditorSettings::Get().SetUserDataFolder(wxString::FromUTF8(work) + wxS("/user/"));
        if (!LoadDatabase(*FindFrame(), database)) {
            std::fprintf(stderr, "editormonkey: the database did not load\n");
            result = 1;
        } else {
            MonkeyDriver driver(seed, kind, seconds, wxString::FromUTF8(work));
            driver.Start();
            wxTheApp->MainLoop();
            std::fprintf(stderr, "editormonkey: %ld actions\n", driver.GetActions());
        }
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
