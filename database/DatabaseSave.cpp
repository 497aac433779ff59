#include "database/Database.h"

#include "core/DatabaseFolderFiles.h"
#include "core/DatabaseProgress.h"
#include "core/FailureText.h"
#include "core/FileUtils.h"
#include "core/FolderLock.h"
#include "core/StagedFolder.h"
#include "database/DatabaseFileLayout.h"
#include "database/HistoryFiles.h"
#include "people/PersonComparisons.h"
#include "people/PersonTable.h"
#include "world/NationTable.h"

#include <wx/intl.h>

#include <climits>
#include <cstdlib>
#include <new>

// Writing a database folder. Every file goes into a private folder inside
// the target folder first (StagedFolder) and replaces the target's files
// only when all of them were written completely, all together: a failed
// save leaves the folder as it was, and one killed on the way is finished
// or undone by the next load or save. The file bodies are in
// database/DatabaseSaveFiles.cpp.

namespace {

// The full gauge of a save: 1 for sorting people, 9 for sorting the tables,
// 20 for client_db.dat, 39 for server_db.dat and 4 for people_db.dat, plus
// one each for lang_db.dat, each history kind and copying when they happen.
constexpr int32_t kSaveSteps = 73;

bool IsUsableFolder(const wxFileName& folder)
{
    return folder.IsOk() && folder.IsDir() && folder.DirExists();
}

// The folder's path with every link and ".." resolved; empty when it does
// not exist.
wxString RealPath(const wxFileName& folder)
{
    char resolved[PATH_MAX];
    if (folder.GetPath().empty() || ::realpath(folder.GetPath().fn_str(), resolved) == nullptr)
        return wxString();
    return wxString(resolved, *wxConvFileName);
}

bool IsSameFolder(const wxFileName& a, const wxFileName& b)
{
    const wxString real = RealPath(a);
    return !real.empty() && real == RealPath(b);
}

wxString PathIn(const wxFileName& folder, const wxString& name)
{
    return wxFileName(folder.GetPath(), name).GetFullPath();
}

} // namespace

bool Database::Save(const wxFileName& folder, DatabaseProgress* progress)
{
    m_readOnlyFile = false;
    m_lastError.clear();
    m_workFile.clear();
    m_workStep.clear();
    const ProgressLease lease(m_progress, progress);
    // Memory running out fails the save like a full disk does; the files
    // written so far go with the private folder.
    try {
        return SaveFolder(folder);
    } catch (const std::bad_alloc&) {
        m_staging = nullptr;
        return FailOutOfMemory(folder, wxTRANSLATE("there is not enough memory to save it"));
    }
}

bool Database::SaveFolder(const wxFileName& folder)
{
    m_targetFolder = folder;
    if (!m_loaded)
        return Fail(_("No database is loaded."));
    if (!IsUsableFolder(folder))
        return Fail(vex::FileFailure(folder.GetPath(), _("the folder does not exist")));
    // Other saves and loads of the folder saved into stay out, saves of the
    // folder copied from too (loads of it may go on), and a save of either
    // that was cut short is finished or undone before anything is written
    // or copied.
    const bool sameFolder = IsSameFolder(m_sourceFolder, m_targetFolder);
    FolderLock targetLock;
    FolderLock sourceLock;
    wxString failure;
    if (!StagedFolder::LockAndRecover(targetLock, m_targetFolder.GetPath(), true, failure) ||
        (!sameFolder && !StagedFolder::LockAndRecover(sourceLock, m_sourceFolder.GetPath(), false, failure)))
        return Fail(failure);
    if (!CheckFilesWritable())
        return false;

    if (m_progress != nullptr)
        m_progress->SetFullRange(kSaveSteps + (sameFolder ? 0 : 1) + (m_loadedAllLanguages ? 1 : 0) +
                                 (m_loadedPlayingHistories ? 1 : 0) + (m_loadedNonPlayingHistories ? 1 : 0));
    const bool ok = SaveFiles(sameFolder);
    m_staging = nullptr;
    if (!ok)
        return false;
    // Still alone in the folder: these are the files just written.
    m_readFiles.Take(m_targetFolder.GetPath(), ReadFileNames());
    m_sourceFolder = m_targetFolder;
    m_modified = false;
    return true;
}

bool Database::SaveFiles(bool sameFolder)
{
    StagedFolder staging;
    if (!staging.Begin(m_targetFolder.GetPath()))
        return Fail(staging.GetFailure());
    m_staging = &staging;
    SortPeople();
    if (!SaveHistories())
        return false;
    SortTables();
    if (!SaveLangDb() || !SaveDbFile(true) || !SaveDbFile(false) || !SavePeopleDb() ||
        (!sameFolder && !CopyMissingFiles()))
        return false;
    m_workFile.clear();
    m_workStep.clear();
    return staging.Commit() || Fail(staging.GetFailure());
}

bool Database::HasReadOnlyFile() const
{
    return m_readOnlyFile;
}

std::vector<wxString> Database::FindFilesChangedSinceLoad(const wxFileName& folder) const
{
    if (!m_loaded || m_readFiles.IsEmpty() ||
        !IsSameFolder(wxFileName::DirName(m_readFiles.GetFolder()), folder))
        return {};
    return m_readFiles.FindChanged();
}

std::vector<wxString> Database::ReadFileNames() const
{
    std::vector<wxString> names = {"server_db.dat", "people_db.dat", "lang_db.dat"};
    const HistoryKind kinds[] = {HistoryKind::Playing, HistoryKind::NonPlaying};
    const bool loaded[] = {m_loadedPlayingHistories, m_loadedNonPlayingHistories};
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; loaded[k] && i < kHistoryFileCount; ++i)
            names.push_back(HistoryFileName(kinds[k], i));
    }
    return names;
}

bool Database::CheckFilesWritable()
{
    m_readOnlyFile = true;
    auto readOnly = [this](const wxString& name) {
        return IsFileReadOnly(PathIn(m_targetFolder, name)) &&
               !Fail(vex::FileFailure(name, _("the file is read only")));
    };
    for (const char* name : vex::kMainFileNames) {
        if (readOnly(name))
            return false;
    }
    if (m_loadedAllLanguages && readOnly("lang_db.dat"))
        return false;
    const HistoryKind kinds[] = {HistoryKind::Playing, HistoryKind::NonPlaying};
    const bool loaded[] = {m_loadedPlayingHistories, m_loadedNonPlayingHistories};
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; loaded[k] && i < kHistoryFileCount; ++i) {
            if (readOnly(HistoryFileName(kinds[k], i)))
                return false;
        }
    }
    m_readOnlyFile = false;
    return true;
}

void Database::SortPeople()
{
    SetMessage(_("Sorting People"));
    m_people->Sort(ComparePeopleByUniqueId, true, m_progress);
    StepFull();
}

bool Database::SaveHistories()
{
    const HistoryKind kinds[] = {HistoryKind::Playing, HistoryKind::NonPlaying};
    const bool loaded[] = {m_loadedPlayingHistories, m_loadedNonPlayingHistories};
    const wxString messages[] = {_("Saving Playing Histories"), _("Saving Non Playing Histories")};
    const wxFileName staged = wxFileName::DirName(m_staging->GetStagingFolder());
    wxString failure;
    for (int k = 0; k < 2; ++k) {
        if (!loaded[k])
            continue;
        SetMessage(messages[k]);
        m_workFile = HistoryFileName(kinds[k], 0);
        if (!SaveHistoryFiles(*this, kinds[k], staged, m_progress, &failure))
            return Fail(failure);
        for (int i = 0; i < kHistoryFileCount; ++i) {
            if (!m_staging->AddWrittenFile(HistoryFileName(kinds[k], i)))
                return Fail(m_staging->GetFailure());
        }
        StepFull();
    }
    m_workFile.clear();
    return true;
}

// The tables whose traits ask for it put their records in file order and
// number them: those of server_db.dat in file order, the person-language
// links, those of people_db.dat, the nation name ranges over the sorted
// names, and last the people.
void Database::SortTables()
{
    using Layout = DatabaseFileLayout;
    auto sortTable = [this](const Layout::TableRow& row) {
        BaseDatabaseTable& table = *row.table(*this);
        if (!table.GetTraits().renumberBeforeSave)
            return;
        SetMessage(Layout::Text(row.sortMessage));
        table.OrderForSave(m_progress);
        if ((row.flags & Layout::kStepAfterSort) != 0)
            StepFull();
    };
    for (size_t i = 0; i < Layout::kServerTableCount; ++i)
        sortTable(Layout::kServerTables[i]);
    for (size_t i = 0; i < Layout::kLinkTableCount; ++i) {
        const Layout::LinkRow& row = Layout::kLinkTables[i];
        if (row.sort == nullptr)
            continue;
        SetMessage(Layout::Text(row.sortMessage));
        row.sort(*this);
        StepFull();
    }
    for (size_t i = 0; i < Layout::kPeopleTableCount; ++i) {
        if ((Layout::kPeopleTables[i].flags & Layout::kSortedLast) == 0)
            sortTable(Layout::kPeopleTables[i]);
    }
    SetMessage(_("Updating Nation Names"));
    m_nations->ComputeNameRanges(*this, m_progress);
    StepFull();
    for (size_t i = 0; i < Layout::kPeopleTableCount; ++i) {
        if ((Layout::kPeopleTables[i].flags & Layout::kSortedLast) != 0)
            sortTable(Layout::kPeopleTables[i]);
    }
}

bool Database::CopyMissingFiles()
{
    const HistoryKind kinds[] = {HistoryKind::Playing, HistoryKind::NonPlaying};
    const bool loaded[] = {m_loadedPlayingHistories, m_loadedNonPlayingHistories};
    m_workFile.clear();
    SetMessage(_("Copying Missing Files"));
    if (m_progress != nullptr)
        m_progress->BeginPart((m_loadedAllLanguages ? 0 : 1) + (loaded[0] ? 0 : 3) + (loaded[1] ? 0 : 3));

    // The folder would not load without lang_db.dat, nor with histories
    // that do not belong to its people: a copy that fails fails the save.
    if (!m_loadedAllLanguages) {
        if (!m_staging->CopyFile(PathIn(m_sourceFolder, "lang_db.dat"), "lang_db.dat"))
            return Fail(m_staging->GetFailure());
        if (m_progress != nullptr)
            m_progress->StepPart();
    }
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; !loaded[k] && i < kHistoryFileCount; ++i) {
            const wxString name = HistoryFileName(kinds[k], i);
            const wxString source = PathIn(m_sourceFolder, name);
            if (wxFileName::Exists(source) && !m_staging->CopyFile(source, name))
                return Fail(m_staging->GetFailure());
            if (m_progress != nullptr)
                m_progress->StepPart();
        }
    }

    // The extra files of the "edt" and "lnc" subfolders are carried over
    // when they can be; the database loads without them.
    for (const vex::ExtraFileFolder& extra : vex::kExtraFileFolders) {
        if (!m_staging->AddSubfolder(extra.folder))
            return Fail(m_staging->GetFailure());
        const wxString stagedPath = m_staging->GetStagedPath(extra.folder);
        const wxFileName source = wxFileName::DirName(PathIn(m_sourceFolder, extra.folder));
        if (!source.DirExists())
            continue;
        for (const char* pattern : extra.patterns) {
            if (pattern != nullptr)
                CopyFolderFiles(source, wxFileName::DirName(stagedPath), pattern, true);
        }
    }
    StepFull();
    return true;
}
