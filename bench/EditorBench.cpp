// editorbench FOLDER: how much the progress dialog adds to a load. Loads
// the database folder (every language, both histories) with no progress
// and under a shown ProgressDialog, alternately, after one load that warms
// the caches and pools, and prints the best time of each and their ratio.
// Then, on the people of the loaded folder, the result list's figures
// (bench/ListBench.h): a search shown in the list against the search
// alone, header sorts against sorting the values fetched beforehand, and
// the time to draw another page; and, in the main window over a fresh load,
// the time a person takes to come up in the player data section
// (bench/PersonBench.h), from the search list and from the recent items;
// last, in sessions of their own (bench/SessionBench.h), the first section
// an editor shows and the time the editor takes to end once closed.
// Needs a display: run it under xvfb-run -a, from the build folder (it
// finds "editor data" upwards from the working folder or the program's).

#include "bench/ListBench.h"
#include "bench/PersonBench.h"
#include "bench/SessionBench.h"

#include "database/Database.h"
#include "app/EditorXmlHandlers.h"
#include "editor/base/EditorDataFolder.h"
#include "editor/base/ProgressDialog.h"
#include "editor/frame/RecordPanelCache.h"
#include "panels/RecordPanelFactories.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

wxIMPLEMENT_APP_NO_MAIN(wxApp);

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 3;

bool LoadEditorResources(wxString& data)
{
    wxXmlResource& resource = *wxXmlResource::Get();
    resource.InitAllHandlers();
    AddEditorXmlHandlers(resource);
    data = FindEditorDataFolder(wxGetCwd());
    if (data.empty())
        data = FindEditorDataFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());
    return !data.empty() && LoadXrcFiles(data, resource) > 0;
}

// Seconds the load took, or a negative number when it failed. The
// Database is destroyed afterwards, outside the time.
double TimeLoad(const wxString& folder, DatabaseProgress* progress)
{
    Database* database = Database::Get();
    database->SetLoadAllLanguages(true);
    database->SetLoadPlayingHistories(true);
    database->SetLoadNonPlayingHistories(true);
    const Clock::time_point start = Clock::now();
    const bool loaded = database->Load(wxFileName::DirName(folder), 0, progress);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Database::Destroy();
    return loaded ? seconds : -1.0;
}

int PrintListFigures(const wxString& folder, const wxString& data)
{
    Database* database = Database::Get();
    database->SetLoadAllLanguages(true);
    database->SetLoadPlayingHistories(true);
    database->SetLoadNonPlayingHistories(true);
    ListFigures lists;
    const bool measured = database->Load(wxFileName::DirName(folder), 0, nullptr) &&
                          MeasureLists(*database, data, lists);
    Database::Destroy();
    if (!measured) {
        std::fprintf(stderr, "editorbench: could not measure the result list\n");
        return 1;
    }
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("list_rows: %lu\n", lists.rows);
    std::printf("search_s: %.3f\n", lists.searchSeconds);
    std::printf("list_s: %.3f\n", lists.listSeconds);
    std::printf("list_vs_search: %.2f\n", ratio(lists.listSeconds, lists.searchSeconds));
    std::printf("header_sort_name_s: %.3f\n", lists.nameClickSeconds);
    std::printf("keysort_name_s: %.3f\n", lists.nameKeySortSeconds);
    std::printf("header_sort_vs_keysort_name: %.2f\n", ratio(lists.nameClickSeconds, lists.nameKeySortSeconds));
    std::printf("header_sort_club_s: %.3f\n", lists.clubClickSeconds);
    std::printf("keysort_club_s: %.3f\n", lists.clubKeySortSeconds);
    std::printf("header_sort_vs_keysort_club: %.2f\n", ratio(lists.clubClickSeconds, lists.clubKeySortSeconds));
    std::printf("page_ms: %.2f\n", lists.pageMilliseconds);
    return 0;
}

int PrintPersonFigures(const wxString& folder)
{
    Database* database = Database::Get();
    database->SetLoadAllLanguages(true);
    database->SetLoadPlayingHistories(true);
    database->SetLoadNonPlayingHistories(true);
    PersonFigures people;
    const bool measured = database->Load(wxFileName::DirName(folder), 0, nullptr) && MeasurePersonOpening(*database, people);
    Database::Destroy();
    if (!measured) {
        std::fprintf(stderr, "editorbench: could not open people in the main window\n");
        return 1;
    }
    std::printf("open_person_ms: %.2f\n", people.openMilliseconds);
    std::printf("next_person_ms: %.2f\n", people.nextMilliseconds);
    return 0;
}

int PrintSessionFigures(const wxString& folder)
{
    SessionFigures session;
    if (!MeasureSessions("/proc/self/exe", folder, session)) {
        std::fprintf(stderr, "editorbench: an editor session failed\n");
        return 1;
    }
    std::printf("first_section_ms: %.2f\n", session.firstSectionMilliseconds);
    std::printf("exit_ms: %.2f\n", session.exitMilliseconds);
    return 0;
}

int Run(const wxString& folder)
{
    wxString data;
    if (!LoadEditorResources(data)) {
        std::fprintf(stderr, "editorbench: no \"editor data\" folder found\n");
        return 1;
    }
    if (TimeLoad(folder, nullptr) < 0) {
        std::fprintf(stderr, "editorbench: could not load %s\n", static_cast<const char*>(folder.utf8_str()));
        return 1;
    }
    double plain = 1e30;
    double gui = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        plain = std::min(plain, TimeLoad(folder, nullptr));
        ProgressDialog dialog(nullptr);
        dialog.SetTitle(wxS("Loading Database"));
        dialog.Show();
        wxYield();
        gui = std::min(gui, TimeLoad(folder, &dialog));
        dialog.Hide();
    }
    if (plain <= 0 || gui <= 0) {
        std::fprintf(stderr, "editorbench: a load failed\n");
        return 1;
    }
    std::printf("load_s: %.3f\n", plain);
    std::printf("gui_load_s: %.3f\n", gui);
    std::printf("gui_load_vs_load: %.3f\n", gui / plain);
    int result = PrintListFigures(folder, data);
    if (result == 0)
        result = PrintPersonFigures(folder);
    return result;
}
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kSessionOption) == 0)
        return RunSession(argv[0], wxString::FromUTF8(argv[2]));
    if (argc != 2) {
        std::fprintf(stderr, "usage: editorbench FOLDER (a database folder, e.g. from dbtool make)\n");
        return 2;
    }
    const wxString folder = wxString::FromUTF8(argv[1]);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "editorbench: needs a display (run it under xvfb-run -a)\n");
        return 1;
    }
    // The bench runs a plain application object: it hands the panels to
    // the cache itself, as the editor's does at start-up.
    RecordPanelCache::Get().SetFactories(GetRecordPanelFactories());
    int result = Run(folder);
    wxEntryCleanup();
    // The sessions start the toolkit themselves, in processes of their own.
    if (result == 0)
        result = PrintSessionFigures(folder);
    std::fflush(stdout);
    return result;
}
