/*
 * Runs the main window's Load and Save commands over real folders on disk and checks what the
 * window, the database and the files hold afterwards. The fixture starts each test with a new
 * window and no database loaded, copies the built database into named folders, and answers the
 * chooser that a menu command opens. Failures come from a read-only or truncated file, a removed
 * folder, a file-size limit, or a file operation made to fail by its number. Folder snapshots
 * taken before and after show that a failed save changed nothing. The database, search record,
 * panel cache and settings are shared by the whole process, so set-up and tear-down reset them
 * around each test.
 */
#include "core/EditorRecord.h"
#include "core/FileFaultInjector.h"
#include "database/Database.h"
#include "database/DatabaseInfo.h"
#include "editor/base/EditorSettings.h"
#include "editor/base/XrcControl.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/SearchPanel.h"
#include "editor/search/SearchRecordPanel.h"
#include "filters/SearchRecord.h"
#include "gui/DatabaseChooserFixture.h"
#include "gui/ExpectDialog.h"
#include "gui/ExpectMessageBox.h"
#include "gui/GuiTestHelpers.h"
#include "gui/MainFrameProbe.h"
#include "gui/StandInPanel.h"
#include "people/PersonTable.h"
#include "support/BuiltFolder.h"
#include "support/FolderSnapshot.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/listbox.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Matched as the first paragraph of the error box; the name of the file follows it and is looked
// for separately.
const wxString kReadOnly = wxS("Some of the database files are read only, please change this before saving.");

// A message box whose text begins with the fixed message, followed by the
// cause; the whole text is kept for the test to read.
class ExpectFailure : public ExpectDialog<wxMessageDialog>
{
public:
    // The checks run when the box is about to be shown. The message and caption are copied into
    // the callback, but shown is a bare pointer, so its string must outlive the dialog.
    ExpectFailure(const wxString& message, const wxString& caption, wxString* shown)
        : ExpectDialog<wxMessageDialog>([message, caption, shown](wxMessageDialog& box) {
            // The blank line is part of the match: a box with the fixed message alone fails here.
            EXPECT_TRUE(box.GetMessage().StartsWith(message + wxS("\n\n"))) << box.GetMessage();
            EXPECT_EQ(box.GetCaption(), caption);
            EXPECT_TRUE(box.GetMessageDialogStyle() & wxICON_ERROR);
            *shown = box.GetMessage();
            return wxID_OK;
        })
    {
    }
};

// The names in a folder that match a wildcard, sorted.
std::vector<wxString> ListFolderNames(const wxString& folder, const wxString& pattern)
{
    // Stays empty when nothing matches and also when the folder cannot be opened.
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    // Hidden entries are asked for because the temporary files looked for begin with a dot.
    // IsOpened comes first so that GetFirst is reached only on an open folder.
    for (bool more = dir.IsOpened() && dir.GetFirst(&name, pattern, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
         more; more = dir.GetNext(&name))
        names.push_back(name);
    // A folder is read in no promised order, so the names are sorted to compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// A signal ignored while the object lives.
class IgnoredSignal
{
public:
    // std::signal returns the handler it replaces, which is kept so that the destructor can put it
    // back. The setting is process-wide, not just for this scope.
    explicit IgnoredSignal(int signal)
        : m_signal(signal)
        , m_previous(std::signal(signal, SIG_IGN))
    {
    }
    ~IgnoredSignal() { std::signal(m_signal, m_previous); }

private:
    int m_signal;
    // May also hold SIG_DFL or SIG_IGN, which std::signal takes back like a real handler.
    void (*m_previous)(int);
};

// The largest file this process may write, while the object lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // Starting from the previous limits keeps the hard limit as it was. Only the soft limit is
        // lowered, and a process without privileges may raise that again up to the hard one, which
        // the destructor depends on.
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous {};
};

// The main window with a built database that came with the game
// ("Sample", in the program folder's data/db) and a user data folder.
class MainFrameLoadSaveTest : public BuiltFolderSuite<40, 2411, DatabaseChooserFixture>
{
protected:
    void SetUp() override
    {
        DatabaseChooserFixture::SetUp();
        m_sample = CopyBuilt("program/data/db/Sample", "Sample");
        EditorSettings& settings = EditorSettings::Get();
        // Set before any load, since a load follows these settings. TearDown turns the two history
        // settings off again.
        settings.SetLoadAllLanguages(true);
        settings.SetLoadPlayingHistories(true);
        settings.SetLoadNonPlayingHistories(true);
        Database::Destroy();
        // Panels belong to the section panel of the window they were built for, so the new window
        // must start with none in the cache.
        RecordPanelCache::Get().Clear();
        // The editor's record outlives a test and would otherwise open the new window in the
        // section the last test left it in.
        EditorRecord::Get(wxS("Vex 2008 Data Editor"))->SetCurrentSection(vex::kNullCode);
        NewFrame();
    }
    void TearDown() override
    {
        // Goes first, so that a failure still armed cannot strike the clean-up or the next test.
        FileFaultInjector::Reset();
        DestroyTopLevelWindows();
        // The search record outlives the database, so it lets go of it before the database is
        // destroyed; the windows, which show its records, have gone by then.
        SearchRecord::Get().SetDatabase(nullptr);
        SearchRecord::Get().SetCurrentSection(vex::kNullCode);
        Database::Destroy();
        EditorSettings& settings = EditorSettings::Get();
        settings.SetLoadPlayingHistories(false);
        settings.SetLoadNonPlayingHistories(false);
        DatabaseChooserFixture::TearDown();
    }

    void NewFrame()
    {
        // Not deleted through this pointer: TearDown destroys it with the other top-level windows.
        m_frame = new MainFrame;
        m_frame->Show();
    }
    // The built database's files in a new folder with a description.
    wxString CopyBuilt(const std::string& folder, const std::string& name)
    {
        // The path returned ends in a separator, so callers append a file name to it directly.
        const wxString path = AddDatabase(folder, name);
        wxArrayString files;
        // With wxDIR_FILES alone the search stays in the top folder. The names come back as full
        // paths, hence GetFullName when copying.
        wxDir::GetAllFiles(wxString::FromUTF8(s_folder->Path()), &files, wxEmptyString, wxDIR_FILES);
        for (const wxString& file : files)
            EXPECT_TRUE(wxCopyFile(file, path + wxFileName(file).GetFullName()));
        return path;
    }
    void Load(const wxString& name)
    {
        // Expects the chooser and nothing before it, so the loaded database must have no unsaved
        // changes; with some, the save question would come first.
        wxTEST_DIALOG(SendMenuCommand(*m_frame, "LoadDatabaseMenuItem"),
            ExpectDialog<SelectDatabaseDialog>([name](SelectDatabaseDialog& chooser) {
                EXPECT_TRUE(ChooseDatabase(chooser, name)) << name;
                return PressOk(chooser);
            }));
    }
    // Save or Save As, the chooser confirmed with name typed when it asks
    // for a new database's name.
    void Save(const char* menuItem, const wxString& newName = wxString())
    {
        wxTEST_DIALOG(SendMenuCommand(*m_frame, menuItem),
            ExpectDialog<SelectDatabaseDialog>([newName](SelectDatabaseDialog& chooser) {
                auto* name = FindXrcControl<wxTextCtrl>(&chooser, "Name");
                // The name can be typed only for a new database, so leaving newName empty also
                // checks that the save goes to the database already loaded.
                EXPECT_EQ(name->IsThisEnabled(), !newName.empty());
                if (!newName.empty())
                    name->SetValue(newName);
                return PressOk(chooser);
            }));
    }
    // Looks in whichever database is loaded now. A load replaces the records, so tests keep the ID
    // across loads and not the pointer; the result is checked for null before use.
    static Stadium* StadiumWithID(int32_t id) { return Database::Get()->GetStadiumTable()->FindByID(id); }

    MainFrame* m_frame = nullptr;
    wxString m_sample;
    StandInPanels<> m_stadiums { 11 };
};
}

// The capacity 54321 is the marker: set in memory, saved under a new name, then absent from the
// sample when that is loaded again and present in the new database.
TEST_F(MainFrameLoadSaveTest, SavingTheGamesDatabaseMakesANewOneThatLoadsWithTheChange)
{
    Load(wxS("Sample"));
    ASSERT_TRUE(Database::Get()->IsLoaded());
    EXPECT_EQ(m_frame->GetCurrentFolder(), m_sample);
    EXPECT_TRUE(m_frame->IsGameDatabase());
    // Compared after the save to show that the game's own folder was not written to.
    const FolderSnapshot sample = TakeSnapshot(m_sample.utf8_string());

    Stadium* stadium = Database::Get()->GetStadiumTable()->GetAt(0);
    const int32_t id = stadium->GetUniqueID();
    stadium->SetCapacity(54321);
    // Marks the database as having unsaved changes, which is what makes the later check that the
    // save cleared the mark mean something.
    Database::GetForChange();
    // Save, for a database that came with the game, is Save As.
    wxTEST_DIALOG(SendMenuCommand(*m_frame, "SaveDatabaseMenuItem"),
        ExpectDialog<SelectDatabaseDialog>([](SelectDatabaseDialog& chooser) {
            // The game's database is not offered as one to save over.
            EXPECT_EQ(ListedNames(chooser).Index(wxS("Sample")), wxNOT_FOUND);
            FindXrcControl<wxTextCtrl>(&chooser, "Name")->SetValue(wxS("My DB: v2?"));
            return PressOk(chooser);
        }));
    EXPECT_FALSE(Database::Get()->IsModified());
    // Characters unfit for a folder name become underscores, so "My DB: v2?" is kept in "My DB_
    // v2_", while the description keeps the name as typed.
    const wxString saved = wxString::FromUTF8(UserDb()) + wxS("/My DB_ v2_/");
    EXPECT_EQ(m_frame->GetCurrentFolder(), saved);
    EXPECT_FALSE(m_frame->IsGameDatabase());
    EXPECT_TRUE(wxFileExists(saved + wxS("server_db.dat")));
    DatabaseInfo description(false, false);
    description.SetFolder(saved);
    ASSERT_TRUE(description.ReadDescription());
    EXPECT_EQ(description.GetName(), wxS("My DB: v2?"));
    EXPECT_TRUE(SameSnapshot(sample, TakeSnapshot(m_sample.utf8_string())));

    // Loading again drops the edited records, so the values checked below come from the files. The
    // stadium pointer from above must not be used after this.
    Load(wxS("Sample"));
    ASSERT_NE(StadiumWithID(id), nullptr);
    EXPECT_NE(StadiumWithID(id)->GetCapacity(), 54321u);
    Load(wxS("My DB: v2?"));
    ASSERT_NE(StadiumWithID(id), nullptr);
    EXPECT_EQ(StadiumWithID(id)->GetCapacity(), 54321u);
    EXPECT_EQ(m_frame->GetCurrentFolder(), saved);
    EXPECT_FALSE(m_frame->IsGameDatabase());
}

TEST_F(MainFrameLoadSaveTest, AReadOnlyFileIsNamedAndNothingChanges)
{
    const wxString mine = CopyBuilt("user/db/Mine", "Mine");
    Load(wxS("Mine"));
    ASSERT_TRUE(Database::Get()->IsLoaded());
    // Only this file's mode changes; the folder stays writable, so it is the file's own mode that
    // the save has to notice.
    ASSERT_EQ(chmod((mine + wxS("people_db.dat")).utf8_str(), 0444), 0);
    Database::GetForChange();
    // Taken after the mode is changed, so any difference can only come from the save.
    const FolderSnapshot before = TakeSnapshot(mine.utf8_string());

    wxString shown;
    wxTEST_DIALOG(SendMenuCommand(*m_frame, "SaveDatabaseMenuItem"),
        ExpectDialog<SelectDatabaseDialog>([](SelectDatabaseDialog& chooser) {
            // A changed author would show up in the snapshot if the description were written
            // although the save was refused.
            FindXrcControl<wxTextCtrl>(&chooser, "Author")->SetValue(wxS("Someone else"));
            return PressOk(chooser);
        }),
        ExpectFailure(kReadOnly, wxS("Saving Error"), &shown));
    EXPECT_TRUE(shown.Contains(wxS("people_db.dat"))) << shown;
    EXPECT_TRUE(Database::Get()->IsModified());
    EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(mine.utf8_string())));
}

TEST_F(MainFrameLoadSaveTest, ASaveThatFailsPartWayLeavesTheDatabaseAsItWas)
{
    const wxString mine = CopyBuilt("user/db/Mine", "Mine");
    Load(wxS("Mine"));
    Database::GetForChange();
    // Counting starts at zero here, so the count after a save that succeeds is the number of file
    // operations one save takes.
    FileFaultInjector::Reset();
    Save("SaveDatabaseMenuItem");
    const long operations = FileFaultInjector::GetCount();
    // Keeps the three failing points below distinct: with five operations they are 1, 2 and 5.
    ASSERT_GT(operations, 4);

    // The save just made cleared the mark, so it is set again. The snapshot holds that save's
    // result, which each failing save must leave in place.
    Database::GetForChange();
    const FolderSnapshot before = TakeSnapshot(mine.utf8_string());
    for (const long failing : { 1L, operations / 2, operations }) {
        // The count goes back to zero on each pass, so the failing number is counted within this
        // save and not from the ones before it.
        FileFaultInjector::Reset();
        FileFaultInjector::FailOperation(failing);
        wxString shown;
        wxTEST_DIALOG(SendMenuCommand(*m_frame, "SaveDatabaseMenuItem"),
            ExpectDialog<SelectDatabaseDialog>(
                [](SelectDatabaseDialog& chooser) { return PressOk(chooser); }),
            ExpectFailure(wxS("The database failed to Save"), wxS("Saving Error"), &shown));
        // Still modified, so the changes can be saved again; the next pass starts from this
        // without marking the database anew.
        EXPECT_TRUE(Database::Get()->IsModified()) << failing;
        EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(mine.utf8_string()))) << failing;
    }
}

TEST_F(MainFrameLoadSaveTest, TheDescriptionIsWrittenWithTheDatabase)
{
    const wxString mine = CopyBuilt("user/db/Mine", "Mine");
    Load(wxS("Mine"));
    Database::GetForChange();
    wxTEST_DIALOG(SendMenuCommand(*m_frame, "SaveDatabaseMenuItem"),
        ExpectDialog<SelectDatabaseDialog>([](SelectDatabaseDialog& chooser) {
            FindXrcControl<wxTextCtrl>(&chooser, "Version")->SetValue(wxS("2.0"));
            return PressOk(chooser);
        }));
    DatabaseInfo description(false, false);
    description.SetFolder(mine);
    ASSERT_TRUE(description.ReadDescription());
    EXPECT_EQ(description.GetName(), wxS("Mine"));
    EXPECT_EQ(description.GetVersion(), wxS("2.0"));

    // A description that cannot be written is said, naming the file and
    // why; the database is saved.
    Database::GetForChange();
    const std::string file = (mine + wxS("Mine.xml")).utf8_string();
    wxTEST_DIALOG(EXPECT_TRUE(m_frame->SaveDatabase(false)),
        ExpectDialog<SelectDatabaseDialog>([&file](SelectDatabaseDialog& chooser) {
            // OK is pressed first, then the description is swapped for a folder of the same name,
            // before the save comes to write it. The file has to go first, since mkdir fails on a
            // name in use. Writing to a folder then gives the "Is a directory" error expected
            // below.
            const int answer = PressOk(chooser);
            EXPECT_EQ(unlink(file.c_str()), 0);
            EXPECT_EQ(mkdir(file.c_str(), 0755), 0);
            return answer;
        }),
        ExpectMessageBox(wxS("Unable to write the description file of the database.\n\n") + mine
                + wxS("Mine.xml: it cannot be written (Is a directory)."),
            wxS("Save Database"), wxOK | wxICON_ERROR));
    // The missing description does not count against the save: it returned true and cleared the
    // mark.
    EXPECT_FALSE(Database::Get()->IsModified());
}

// A save killed between writing the description's temporary file and its
// rename: the folder holds the database but no description. It is listed
// under its folder's name and loads, the load removes the temporary, and
// the next save writes the description again.
TEST_F(MainFrameLoadSaveTest, ADatabaseWhoseDescriptionWasNeverWrittenLoadsAndGetsItBackOnSave)
{
    const wxString cut = CopyBuilt("user/db/Cut Short", "Cut Short");
    ASSERT_TRUE(wxRemoveFile(cut + wxS("Cut Short.xml")));
    const std::string temporary = (cut + wxS(".vex-description-Ab12Cd")).utf8_string();
    // The text breaks off inside an attribute, as a write cut short would leave it. The stream is
    // a temporary, so the file is closed before the load begins.
    std::ofstream(temporary) << "<?xml version=\"1.0\"?><properties><string id=\"name\" val";

    Load(wxS("Cut Short"));
    ASSERT_TRUE(Database::Get()->IsLoaded());
    EXPECT_EQ(m_frame->GetCurrentFolder(), cut);
    EXPECT_FALSE(PathExists(temporary));

    Database::GetForChange();
    wxTEST_DIALOG(SendMenuCommand(*m_frame, "SaveDatabaseMenuItem"),
        ExpectDialog<SelectDatabaseDialog>([](SelectDatabaseDialog& chooser) {
            // With no description to read, the name offered is the folder's.
            EXPECT_EQ(FindXrcControl<wxTextCtrl>(&chooser, "Name")->GetValue(), wxS("Cut Short"));
            FindXrcControl<wxTextCtrl>(&chooser, "Author")->SetValue(wxS("Ann"));
            return PressOk(chooser);
        }));
    EXPECT_FALSE(Database::Get()->IsModified());
    DatabaseInfo description(false, false);
    description.SetFolder(cut);
    ASSERT_TRUE(description.ReadDescription());
    EXPECT_EQ(description.GetName(), wxS("Cut Short"));
    EXPECT_EQ(description.GetAuthor(), wxS("Ann"));
    // Neither the old temporary file nor one from this save is left behind.
    EXPECT_EQ(ListFolderNames(cut, wxS(".vex-*")), std::vector<wxString> {});
}

// Under a file-size limit the write past it fails (the editor ignores the
// signal that would end it, as its start does): the save names the file
// and why, and nothing of the folder changes.
TEST_F(MainFrameLoadSaveTest, AFileSizeLimitFailsTheSaveNamingTheFile)
{
    const wxString mine = CopyBuilt("user/db/Mine", "Mine");
    Load(wxS("Mine"));
    ASSERT_TRUE(Database::Get()->IsLoaded());
    Database::GetForChange();
    const FolderSnapshot before = TakeSnapshot(mine.utf8_string());
    wxString shown;
    {
        // Ignored before the limit is set, because a write past the limit would otherwise end the
        // process; ignored, the write fails with EFBIG. Leaving the scope undoes the two in
        // reverse order, the limit first.
        const IgnoredSignal ignored(SIGXFSZ);
        const FileSizeLimit limit(4096);
        wxTEST_DIALOG(SendMenuCommand(*m_frame, "SaveDatabaseMenuItem"),
            ExpectDialog<SelectDatabaseDialog>([](SelectDatabaseDialog& chooser) { return PressOk(chooser); }),
            ExpectFailure(wxS("The database failed to Save"), wxS("Saving Error"), &shown));
    }
    EXPECT_TRUE(shown.Contains(wxS(".dat"))) << shown;
    // Compared with the system's own text for the error, so the test does not depend on its
    // wording.
    EXPECT_TRUE(shown.Contains(wxString::FromUTF8(std::strerror(EFBIG)))) << shown;
    EXPECT_TRUE(Database::Get()->IsModified());
    EXPECT_TRUE(SameSnapshot(before, TakeSnapshot(mine.utf8_string())));
}

TEST_F(MainFrameLoadSaveTest, AFailedLoadSaysWhyAndLeavesNothingLoaded)
{
    const wxString broken = CopyBuilt("user/db/Broken", "Broken");
    // The file still exists, so the database can be chosen, but its contents end after 40 bytes
    // and the load fails while reading it.
    ASSERT_EQ(truncate((broken + wxS("server_db.dat")).utf8_str(), 40), 0);
    Load(wxS("Sample"));
    // Gives the window a record and a recent item of the sample, which the failed load must let go
    // of.
    m_frame->ShowRecord(Database::Get()->GetStadiumTable()->GetAt(0), vex::kNullCode);

    wxString shown;
    wxTEST_DIALOG(SendMenuCommand(*m_frame, "LoadDatabaseMenuItem"),
        ExpectDialog<SelectDatabaseDialog>([](SelectDatabaseDialog& chooser) {
            EXPECT_TRUE(ChooseDatabase(chooser, wxS("Broken")));
            return PressOk(chooser);
        }),
        ExpectFailure(wxS("The database failed to Load"), wxS("Loading Error"), &shown));
    EXPECT_TRUE(shown.Contains(wxS("server_db.dat"))) << shown;
    // The sample is gone too: a load that fails while reading leaves no database, and the window
    // falls back to the editor's page with Save disabled.
    EXPECT_FALSE(Database::Get()->IsLoaded());
    EXPECT_EQ(EnabledMenuItems(*m_frame).count("SaveDatabaseMenuItem"), 0u);
    EXPECT_EQ(m_frame->GetCurrentRecord(), EditorRecord::Get(wxS("Vex 2008 Data Editor")));
    EXPECT_TRUE(RecentItemLines(*m_frame).empty());
}

TEST_F(MainFrameLoadSaveTest, AFolderThatVanishedIsReported)
{
    const wxString mine = CopyBuilt("user/db/Mine", "Mine");
    Load(wxS("Sample"));
    ASSERT_TRUE(Database::Get()->IsLoaded());
    wxTEST_DIALOG(SendMenuCommand(*m_frame, "LoadDatabaseMenuItem"),
        ExpectDialog<SelectDatabaseDialog>([mine](SelectDatabaseDialog& chooser) {
            EXPECT_TRUE(ChooseDatabase(chooser, wxS("Mine")));
            // Removed between the choice and OK, so the chooser has listed a folder that is gone
            // by the time the load wants it.
            RemoveFolderTree(mine.utf8_string());
            return PressOk(chooser);
        }),
        ExpectMessageBox(wxS("The database failed to Load\n\nThe folder ") + mine + wxS(" no longer exists."),
            wxS("Loading Error"), wxOK | wxICON_ERROR));
    // Nothing was loaded: the database loaded before is still the one a
    // save writes, still as a new database.
    EXPECT_TRUE(Database::Get()->IsLoaded());
    EXPECT_EQ(m_frame->GetCurrentFolder(), m_sample);
    EXPECT_TRUE(m_frame->IsGameDatabase());

    const wxString gone = wxString::FromUTF8(UserDb()) + wxS("/Gone/");
    wxTEST_DIALOG(EXPECT_FALSE(m_frame->SaveDatabase(true)),
        ExpectDialog<SelectDatabaseDialog>([gone](SelectDatabaseDialog& chooser) {
            FindXrcControl<wxTextCtrl>(&chooser, "Name")->SetValue(wxS("Gone"));
            // OK makes the folder for the new database; removing it straight afterwards leaves the
            // save without its target.
            const int answer = PressOk(chooser);
            RemoveFolderTree(gone.utf8_string());
            return answer;
        }),
        ExpectMessageBox(wxS("The database failed to Save\n\nThe folder ") + gone + wxS(" no longer exists."),
            wxS("Saving Error"), wxOK | wxICON_ERROR));
    // The save reports the missing folder and does not make it again.
    EXPECT_FALSE(PathExists(UserDb() + "/Gone"));
    EXPECT_EQ(m_frame->GetCurrentFolder(), m_sample);
    EXPECT_TRUE(m_frame->IsGameDatabase());
}

// A save as a new database that fails takes back the folder the chooser
// made for it: no empty folder is left, and the loaded database stays the
// current one. A folder that was there before keeps all it held, and gets
// no description (one is written only with the database).
TEST_F(MainFrameLoadSaveTest, ASaveAsNewThatFailsLeavesNoEmptyDatabase)
{
    Load(wxS("Sample"));
    // "Kept" exists beforehand with a file of the user's, while "Fails" does not exist until the
    // chooser makes it, so the two passes cover both cases.
    m_root.MakeFolder("user/db/Kept");
    std::ofstream(UserDb() + "/Kept/notes.txt") << "mine";
    for (const wxString& name : { wxString(wxS("Fails")), wxString(wxS("Kept")) }) {
        Database::GetForChange();
        FileFaultInjector::Reset();
        // Lets the first file operation succeed and fails the second, so the save has begun when
        // it breaks off.
        FileFaultInjector::FailOperation(2);
        wxString shown;
        wxTEST_DIALOG(EXPECT_FALSE(m_frame->SaveDatabase(true)),
            ExpectDialog<SelectDatabaseDialog>([name](SelectDatabaseDialog& chooser) {
                FindXrcControl<wxTextCtrl>(&chooser, "Name")->SetValue(name);
                return PressOk(chooser);
            }),
            ExpectFailure(wxS("The database failed to Save"), wxS("Saving Error"), &shown));
        EXPECT_EQ(m_frame->GetCurrentFolder(), m_sample) << name;
        EXPECT_TRUE(m_frame->IsGameDatabase()) << name;
    }
    FileFaultInjector::Reset();
    EXPECT_FALSE(PathExists(UserDb() + "/Fails"));
    EXPECT_TRUE(PathExists(UserDb() + "/Kept/notes.txt"));
    EXPECT_FALSE(PathExists(UserDb() + "/Kept/Kept.xml"));
    // Never shown: building the chooser is enough to read its list. "Kept" holds only the notes,
    // so it is not listed as a database.
    SelectDatabaseDialog chooser(m_frame, false, false, m_sample);
    const wxArrayString listed = ListedNames(chooser);
    EXPECT_EQ(listed.GetCount(), 1u);
    EXPECT_NE(listed.Index(wxS("Sample")), wxNOT_FOUND);
}

#ifdef VEX_DBTOOL
// dbtool make into the user's database folder makes a database the editor
// lists under the folder's name, and loads.
TEST_F(MainFrameLoadSaveTest, ADatabaseMadeByDbtoolInTheUsersFolderIsListedAndLoads)
{
    const std::string made = UserDb() + "/Made Here";
    // The quotes keep "Made Here" one argument for the shell in spite of its space.
    const std::string command = std::string("'") + VEX_DBTOOL + "' make '" + made + "' --people 60 --seed 5";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Load(wxS("Made Here"));
    ASSERT_TRUE(Database::Get()->IsLoaded());
    EXPECT_EQ(m_frame->GetCurrentFolder(), wxString::FromUTF8(made) + wxS("/"));
    EXPECT_FALSE(m_frame->IsGameDatabase());
    EXPECT_GT(Database::Get()->GetPersonTable()->GetCount(), 0u);
}
#endif

TEST_F(MainFrameLoadSaveTest, TheSaveQuestionBeforeALoadCanStopIt)
{
    Load(wxS("Sample"));
    m_frame->ShowRecord(Database::Get()->GetStadiumTable()->GetAt(0), vex::kNullCode);
    ASSERT_FALSE(RecentItemLines(*m_frame).empty());
    Database::GetForChange();
    // Yes, then the chooser of the new database cancelled: no load.
    wxTEST_DIALOG(SendMenuCommand(*m_frame, "LoadDatabaseMenuItem"),
        ExpectMessageBox(wxS("Save changes to the database?"), wxS("Save Changes?"),
            wxYES_NO | wxCANCEL | wxICON_EXCLAMATION, wxID_YES),
        ExpectDialog<SelectDatabaseDialog>([](SelectDatabaseDialog&) { return wxID_CANCEL; }));
    // Cancelling the chooser means the changes were not saved, so the load is given up and they
    // stay in memory.
    EXPECT_TRUE(Database::Get()->IsModified());
    EXPECT_EQ(m_frame->GetCurrentFolder(), m_sample);

    // No: the load goes on, and starts with no recent items.
    wxTEST_DIALOG(SendMenuCommand(*m_frame, "LoadDatabaseMenuItem"),
        ExpectMessageBox(wxS("Save changes to the database?"), wxS("Save Changes?"),
            wxYES_NO | wxCANCEL | wxICON_EXCLAMATION, wxID_NO),
        ExpectDialog<SelectDatabaseDialog>([](SelectDatabaseDialog& chooser) {
            EXPECT_TRUE(ChooseDatabase(chooser, wxS("Sample")));
            return PressOk(chooser);
        }));
    EXPECT_TRUE(Database::Get()->IsLoaded());
    // Answering No drops the changes: the sample is read afresh and counts as unmodified.
    EXPECT_FALSE(Database::Get()->IsModified());
    for (const wxString& line : RecentItemLines(*m_frame))
        EXPECT_EQ(line.Find(wxS("Stadium")), wxNOT_FOUND) << line;
    EXPECT_NE(m_frame->GetCurrentRecord(), Database::Get()->GetStadiumTable()->GetAt(0));
}

// Searches made in one database show nothing of it once another is loaded:
// neither the search section, in the section it was left in, nor a search
// kept elsewhere (as a record picker keeps its own).
TEST_F(MainFrameLoadSaveTest, ALoadLeavesNoSearchShowingTheOldDatabase)
{
    const uint32_t people = vex::FourCC("srcp");
    const uint32_t clubs = vex::FourCC("srcc");
    // Finds the search panel on view at the time of the call, or null when another kind of panel
    // is shown. It is asked again after the load instead of reusing the earlier pointer.
    const auto shownSearch = [this]() -> SearchPanel* {
        auto* panel = dynamic_cast<SearchRecordPanel*>(m_frame->GetSectionPanel()->GetCurrentPanel());
        return panel != nullptr ? panel->GetSearchPanel() : nullptr;
    };
    Load(wxS("Sample"));
    m_frame->ShowRecord(&SearchRecord::Get(), people);
    SearchPanel* search = shownSearch();
    ASSERT_NE(search, nullptr);
    // ChangeValue sets the text without sending an event, so the search runs once, from the Enter
    // sent next.
    search->GetSearchBox()->ChangeValue(wxS("a"));
    SendCommand(search->GetSearchBox(), wxEVT_TEXT_ENTER, 0, wxS("a"));
    // At least two results are needed, as the one at index 1 is selected next.
    ASSERT_GT(search->GetResultList()->GetItemCount(), 1);
    search->GetResultList()->SelectRecord(search->GetSearchData()->GetResults().GetAt(1));
    // A separate search with its own results and selection. Nothing here changes it afterwards, so
    // if it is empty below, the load emptied it.
    const SearchData kept(*search->GetSearchData());
    ASSERT_NE(kept.GetSelectedRecord(), nullptr);
    // Leaves the search record in the clubs section, which the load must keep even though it
    // clears what was found.
    m_frame->ShowRecord(&SearchRecord::Get(), clubs);

    // Even the same database comes back as new records, so results held from before would point at
    // freed ones.
    Load(wxS("Sample"));
    EXPECT_EQ(m_frame->GetCurrentRecord(), &SearchRecord::Get());
    EXPECT_EQ(SearchRecord::Get().GetCurrentSection(), clubs);
    EXPECT_EQ(kept.GetResults().GetCount(), 0u);
    EXPECT_EQ(kept.GetSelectedRecord(), nullptr);
    m_frame->ShowRecord(&SearchRecord::Get(), people);
    search = shownSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->GetSearchBox()->GetValue(), wxString());
    EXPECT_EQ(search->GetResultList()->GetItemCount(), 0);
    EXPECT_EQ(search->GetSearchData()->GetSelectedRecord(), nullptr);
    // The table must be the new database's; a search still tied to the old one would read a table
    // that is gone.
    EXPECT_EQ(search->GetSearchData()->GetTable(), Database::Get()->GetPersonTable());
}
