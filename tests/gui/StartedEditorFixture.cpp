/*
 * Starts the editor through the application's own OnInit inside a folder tree made for the test.
 * The suite builds the sample database once; SetUp copies it into the test's program folder,
 * points the settings and the current folder at the test's own, clears what the process still
 * holds, and then starts. TearDown undoes this, windows first, and puts the former user data
 * folder back.
 */
#include "gui/StartedEditorFixture.h"

#include "core/FourCC.h"
#include "database/Database.h"
#include "app/EditorApplication.h"
#include "editor/base/EditorSettings.h"
#include "editor/database/DatabaseCatalogue.h"
#include "editor/filterdialogs/FilterDialogCache.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/search/RecordSearchRunner.h"
#include "editor/search/SearchFilterEditor.h"
#include "filters/SearchRecord.h"
#include "support/TempFolder.h"
#include "tools/builder/DatabaseBuilder.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace {
constexpr int32_t kSamplePeople = 2000;
constexpr uint32_t kSampleSeed = 2008;

bool CopyFolderFiles(const wxString& from, const wxString& to)
{
    // Without wxDIR_DIRS the listing stays in the folder itself and does not enter sub-folders. An
    // empty folder counts as a failure, since there was nothing to copy.
    wxArrayString files;
    wxDir::GetAllFiles(from, &files, wxEmptyString, wxDIR_FILES);
    for (const wxString& file : files)
        if (!wxCopyFile(file, to + wxS("/") + wxFileName(file).GetFullName()))
            return false;
    return !files.empty();
}
}

void StartedEditorFixture::SetUpTestSuite()
{
    s_sample = new TempFolder;
    BuildOptions options;
    options.people = kSamplePeople;
    options.seed = kSampleSeed;
    // A Database of its own, apart from the one behind Database::Get(); it ends with this
    // function, and the files in the folder are what the tests use.
    Database builder;
    ASSERT_TRUE(DatabaseBuilder(options).Build(builder, s_sample->Path()));
}

void StartedEditorFixture::TearDownTestSuite()
{
    delete s_sample;
    s_sample = nullptr;
}

void StartedEditorFixture::SetUp()
{
    EditorDataFixture::SetUp();
    ASSERT_NE(s_sample, nullptr);
    m_program = wxString::FromUTF8(m_root.MakeFolder("program"));
    const wxString sample = wxString::FromUTF8(m_root.MakeFolder("program/data/db/Sample Database"));
    ASSERT_TRUE(CopyFolderFiles(wxString::FromUTF8(s_sample->Path()), sample));
    wxFileName description(SourceResourcesFolder());
    description.RemoveLastDir();
    description.AppendDir(wxS("cmake"));
    description.SetFullName(wxS("SampleDatabase.xml"));
    // The description takes the name of the folder it is copied into, with the space: "Sample
    // Database.xml".
    ASSERT_TRUE(wxCopyFile(description.GetFullPath(), sample + wxS("/Sample Database.xml")));
    m_user = wxString::FromUTF8(m_root.MakeFolder("user")) + wxS("/");
    // The settings are shared by the whole process, so the former folder is kept for TearDown to
    // put back.
    m_savedUserData = EditorSettings::Get().GetUserDataFolder();
    EditorSettings::Get().SetUserDataFolder(m_user);
    m_cwd = std::make_unique<CurrentFolderGuard>(m_program);
    Database::Destroy();
    RecordPanelCache::Get().Clear();
    SearchRecord::Get().SetDatabase(nullptr);
    // As at the program's start: the search opens at its first section.
    SearchRecord::Get().SetCurrentSection(vex::kNullCode);
    // Everything above must come first: the start-up runs with the program folder as the current
    // one and with the test's user data folder.
    ASSERT_TRUE(wxGetApp().OnInit()) << "the editor did not start";
    m_frame = FindMainFrame();
    ASSERT_NE(m_frame, nullptr);
}

void StartedEditorFixture::TearDown()
{
    // The windows go before the caches and the Database, since their panels may still point to
    // records.
    DestroyTopLevelWindows();
    FilterDialogCache::Get().DestroyAll();
    RecordPanelCache::Get().Clear();
    SearchRecord::Get().SetDatabase(nullptr);
    Database::Destroy();
    SetRecordSearchRunner(nullptr);
    SearchFilterEditor::Set(nullptr);
    DatabaseCatalogue::Get().Clear();
    // Leaves the program folder before the base class's TearDown runs.
    m_cwd.reset();
    EditorSettings::Get().SetUserDataFolder(m_savedUserData);
    EditorDataFixture::TearDown();
}

wxString StartedEditorFixture::SampleFolder() const
{
    return m_program + wxS("/data/db/Sample Database/");
}

MainFrame* StartedEditorFixture::FindMainFrame()
{
    // A window that is being destroyed can stay in the list until the toolkit deletes it, so such
    // a frame is passed over.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<MainFrame*>(window); frame != nullptr && !frame->IsBeingDeleted())
            return frame;
    return nullptr;
}
