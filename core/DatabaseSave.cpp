/*
 * Saves the loaded database into a folder. Save checks the target first, then SaveFiles sorts and
 * renumbers the records, writes the staged files and commits them, and only a successful commit
 * changes the source folder and the modified flag. The order matters: table indices have to be
 * settled before the main files are written, and the histories are written between the sorting of
 * the people and the sorting of the tables. The steps share the progress gauge, the failure text
 * and the staging folder through members that Save sets up anew for each attempt.
 */
#include "core/Database.h"

#include "core/DatabaseFileLayout.h"
#include "core/DatabaseProgress.h"
#include "core/FailureText.h"
#include "core/FileUtils.h"
#include "core/HistoryFiles.h"
#include "core/PersonLanguageTable.h"
#include "core/StagedFolder.h"
#include "people/ConfidenceTable.h"
#include "people/FutureTransferTable.h"
#include "people/LoanTable.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/NonPlayingDataTable.h"
#include "people/PersonComparisons.h"
#include "people/PersonDataTable.h"
#include "people/PersonLanguageLink.h"
#include "people/PersonName.h"
#include "people/PersonNameTable.h"
#include "people/PersonTable.h"
#include "people/PlayingDataTable.h"
#include "people/RetirementTable.h"
#include "people/StartingInjuryTable.h"
#include "world/AveragePointsTable.h"
#include "world/AwardHistoryTable.h"
#include "world/AwardTable.h"
#include "world/BanTable.h"
#include "world/CityTable.h"
#include "world/ClubDebtTable.h"
#include "world/ClubHistoryTable.h"
#include "world/ClubRecordTable.h"
#include "world/ClubTable.h"
#include "world/CompetitionHistoryTable.h"
#include "world/CurrencyTable.h"
#include "world/InjuryTable.h"
#include "world/InternationalFriendlyTable.h"
#include "world/MediaSourceTable.h"
#include "world/NationTable.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"
#include "world/TeamTable.h"
#include "world/WeatherTable.h"

#include <wx/intl.h>

#include <climits>
#include <cstdlib>
#include <new>

// Writing a database folder. Every file goes into a private folder inside
// the target folder first (StagedFolder) and replaces the target's files
// only when all of them were written completely, so a failed save leaves
// the folder as it was. The file bodies are in core/DatabaseSaveFiles.cpp.

namespace {

// The full gauge of a save: 1 for sorting people, 9 for sorting the tables,
// 20 for client_db.dat, 39 for server_db.dat and 4 for people_db.dat, plus
// one each for lang_db.dat, each history kind and copying when they happen.
constexpr int32_t kSaveSteps = 73;

// Files written whatever was loaded. The language file and the histories depend on load options,
// so CheckFilesWritable tests them separately.
const char* const kMainFiles[] = {"client_db.dat", "server_db.dat", "people_db.dat"};

// IsDir only looks at the form of the name: a path given with a file name part is refused even if
// a folder of that name exists. DirExists then asks the disk.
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

// Compares resolved paths, so a folder and a symbolic link to it count as the same one. Two paths
// that cannot be resolved both come back empty, and the test for empty keeps them from counting as
// equal.
bool IsSameFolder(const wxFileName& a, const wxFileName& b)
{
    const wxString real = RealPath(a);
    return !real.empty() && real == RealPath(b);
}

wxString PathIn(const wxFileName& folder, const wxString& name)
{
    return wxFileName(folder.GetPath(), name).GetFullPath();
}

// One row of the sorting before a save.
struct SortRow
{
    // Renumber, SortNames, SortLinks, NameRanges and People each have a case in SortTables; a new
    // operation needs one there too.
    enum Operation { Renumber, SortNames, SortLinks, NameRanges, People };
    Operation operation;
    // Null for the operations that work on fixed members of the database; Renumber and SortNames
    // call it without a check.
    DatabaseFileLayout::TableGetter table;
    // Only marked for translation here; SortTables looks the text up when it shows it, so the
    // language in use at that moment applies.
    const char* message;
    // True on the last row of a group that shares one step of the full gauge.
    bool stepAfter;
};

// The stated return type turns each table's own pointer into a base pointer, which needs the full
// class definition and so the table's header above.
#define VEX_TABLE(getter) [](const Database& d) -> BaseDatabaseTable* { return d.getter(); }

// Rows run from top to bottom. Nine of them set stepAfter, matching the 9 steps counted in
// kSaveSteps: the six rows from awards to media, for instance, move the full gauge once. Changing
// a flag means changing that total.
const SortRow kSortRows[] = {
    {SortRow::Renumber, VEX_TABLE(GetAwardTable), wxTRANSLATE("Sorting Awards"), false},
    {SortRow::Renumber, VEX_TABLE(GetCityTable), wxTRANSLATE("Sorting Cities"), false},
    {SortRow::Renumber, VEX_TABLE(GetClubTable), wxTRANSLATE("Sorting Clubs"), false},
    {SortRow::Renumber, VEX_TABLE(GetCurrencyTable), wxTRANSLATE("Sorting Currencies"), false},
    {SortRow::Renumber, VEX_TABLE(GetInjuryTable), wxTRANSLATE("Sorting Injuries"), false},
    {SortRow::Renumber, VEX_TABLE(GetMediaSourceTable), wxTRANSLATE("Sorting Media"), true},
    {SortRow::SortNames, VEX_TABLE(GetFirstNameTable), wxTRANSLATE("Sorting First Names"), true},
    {SortRow::SortNames, VEX_TABLE(GetSecondNameTable), wxTRANSLATE("Sorting Second Names"), true},
    {SortRow::SortNames, VEX_TABLE(GetCommonNameTable), wxTRANSLATE("Sorting Common Names"), true},
    {SortRow::Renumber, VEX_TABLE(GetStadiumTable), wxTRANSLATE("Sorting Stadiums"), false},
    {SortRow::Renumber, VEX_TABLE(GetStadiumChangeTable), wxTRANSLATE("Sorting Stadium Changes"), false},
    {SortRow::Renumber, VEX_TABLE(GetTeamTable), wxTRANSLATE("Sorting Teams"), true},
    {SortRow::Renumber, VEX_TABLE(GetWeatherTable), wxTRANSLATE("Sorting Weather"), false},
    {SortRow::Renumber, VEX_TABLE(GetAwardHistoryTable), wxTRANSLATE("Sorting Award Histories"), false},
    {SortRow::Renumber, VEX_TABLE(GetCompetitionHistoryTable), wxTRANSLATE("Sorting Competition Histories"),
     false},
    {SortRow::Renumber, VEX_TABLE(GetLoanTable), wxTRANSLATE("Sorting Loans"), false},
    {SortRow::Renumber, VEX_TABLE(GetStartingInjuryTable), wxTRANSLATE("Sorting Player Injuries"), false},
    {SortRow::Renumber, VEX_TABLE(GetConfidenceTable), wxTRANSLATE("Sorting Confidence"), false},
    {SortRow::Renumber, VEX_TABLE(GetFutureTransferTable), wxTRANSLATE("Sorting Future Transfers"), false},
    {SortRow::Renumber, VEX_TABLE(GetClubDebtTable), wxTRANSLATE("Sorting Debts"), false},
    {SortRow::Renumber, VEX_TABLE(GetManagerHOFTable), wxTRANSLATE("Sorting Hall Of Fame"), false},
    {SortRow::Renumber, VEX_TABLE(GetClubHistoryTable), wxTRANSLATE("Sorting Club Histories"), false},
    {SortRow::Renumber, VEX_TABLE(GetBanTable), wxTRANSLATE("Sorting Bans"), false},
    {SortRow::Renumber, VEX_TABLE(GetAveragePointsTable), wxTRANSLATE("Sorting Average Points"), false},
    {SortRow::Renumber, VEX_TABLE(GetInternationalFriendlyTable), wxTRANSLATE("Sorting International Friendlies"),
     false},
    {SortRow::Renumber, VEX_TABLE(GetRetirementTable), wxTRANSLATE("Sorting Retirements"), false},
    {SortRow::Renumber, VEX_TABLE(GetMonthlyInstallmentsTable), wxTRANSLATE("Sorting Monthly Installments"),
     false},
    {SortRow::Renumber, VEX_TABLE(GetClubRecordTable), wxTRANSLATE("Sorting Club Records"), true},
    {SortRow::SortLinks, nullptr, wxTRANSLATE("Sorting Person Languages"), true},
    {SortRow::Renumber, VEX_TABLE(GetPersonDataTable), wxTRANSLATE("Sorting Person Data"), false},
    {SortRow::Renumber, VEX_TABLE(GetPlayingDataTable), wxTRANSLATE("Sorting Playing Data"), false},
    {SortRow::Renumber, VEX_TABLE(GetNonPlayingDataTable), wxTRANSLATE("Sorting Non Playing Data"), false},
    {SortRow::NameRanges, nullptr, wxTRANSLATE("Updating Nation Names"), true},
    {SortRow::People, nullptr, wxTRANSLATE("Sorting People"), true},
};

} // namespace

// False means that the reason was recorded through Fail or FailFile. The source folder and the
// modified flag then keep their values, but records may already have been sorted and renumbered in
// memory.
bool Database::Save(const wxFileName& folder, DatabaseProgress* progress)
{
    m_readOnlyFile = false;
    m_lastError.clear();
    m_workFile.clear();
    m_workStep.clear();
    m_targetFolder = folder;
    m_progress = progress;
    if (!m_loaded)
        return Fail(_("No database is loaded."));
    if (!IsUsableFolder(folder))
        return Fail(vex::FileFailure(folder.GetPath(), _("the folder does not exist")));
    if (!CheckFilesWritable())
        return false;

    // Worked out once, before m_sourceFolder changes, so that the gauge's range and the decision
    // to copy files agree.
    const bool sameFolder = IsSameFolder(m_sourceFolder, m_targetFolder);
    // Saving to another folder with all languages but no histories loaded gives 73 + 1 + 1 = 75
    // steps.
    if (m_progress != nullptr)
        m_progress->SetFullRange(kSaveSteps + (sameFolder ? 0 : 1) + (m_loadedAllLanguages ? 1 : 0) +
                                 (m_loadedPlayingHistories ? 1 : 0) + (m_loadedNonPlayingHistories ? 1 : 0));
    // Memory running out fails the save like a full disk does; the files
    // written so far go with the private folder.
    bool ok;
    try {
        ok = SaveFiles(sameFolder);
    } catch (const std::bad_alloc&) {
        ok = FailFile(_("there is not enough memory to save it"), m_workStep);
    }
    // The staging object is a local of SaveFiles and is gone by now, whether that returned or
    // threw, so the pointer must not outlive it.
    m_staging = nullptr;
    if (!ok)
        return false;
    // From here on the saved folder is the source: a later save takes the files it does not hold
    // in memory from there, and saving there again copies nothing.
    m_sourceFolder = m_targetFolder;
    m_modified = false;
    return true;
}

// Each step runs only if the ones before it succeeded; leaving early skips Commit, which is what
// puts the staged files in place.
bool Database::SaveFiles(bool sameFolder)
{
    StagedFolder staging;
    if (!staging.Begin(m_targetFolder.GetPath()))
        return Fail(staging.GetFailure());
    m_staging = &staging;
    // Must come before the histories, which are written while the people stand in unique ID order;
    // SortTables later rearranges them.
    SortPeople();
    if (!SaveHistories())
        return false;
    SortTables();
    // Files that were not loaded need copying only into a different folder; in the same one they
    // are already there.
    if (!SaveLangDb() || !SaveDbFile(true) || !SaveDbFile(false) || !SavePeopleDb() ||
        (!sameFolder && !CopyMissingFiles()))
        return false;
    m_workFile.clear();
    m_workStep.clear();
    return staging.Commit() || Fail(staging.GetFailure());
}

// Lets a caller tell a save stopped by a read-only file from one that failed for another reason,
// as Save clears the flag at its start.
bool Database::HasReadOnlyFile() const
{
    return m_readOnlyFile;
}

// The flag goes up first and comes down only after every check has passed, so each early return
// leaves it set.
bool Database::CheckFilesWritable()
{
    m_readOnlyFile = true;
    auto readOnly = [this](const wxString& name) {
        // Fail records the message and answers false, so the negation makes the lambda true for a
        // read-only file.
        return IsFileReadOnly(PathIn(m_targetFolder, name)) &&
               !Fail(vex::FileFailure(name, _("the file is read only")));
    };
    for (const char* name : kMainFiles) {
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
    // Renumbers as well: people with IDs 30, 10 and 20 end up as 10, 20, 30 with table indices 0,
    // 1, 2.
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
        if (!SaveHistoryFiles(*this, kinds[k], staged, m_progress, &failure))
            return Fail(failure);
        // The history writer puts its files straight into the staging folder, so the staging
        // object has to be told of each one by name.
        for (int i = 0; i < kHistoryFileCount; ++i) {
            if (!m_staging->AddWrittenFile(HistoryFileName(kinds[k], i)))
                return Fail(m_staging->GetFailure());
        }
        StepFull();
    }
    return true;
}

void Database::SortTables()
{
    for (const SortRow& row : kSortRows) {
        SetMessage(wxGetTranslation(row.message));
        switch (row.operation) {
        case SortRow::Renumber:
            // Gives each record its current position as its index; the records themselves do not
            // move.
            row.table(*this)->SetIndices(m_progress);
            break;
        case SortRow::SortNames:
            // The cast holds because SortNames rows name only the three person name tables; any
            // other table in such a row would be undefined behaviour.
            static_cast<PersonNameTable*>(row.table(*this))->Sort(ComparePersonNames, true, m_progress);
            break;
        case SortRow::SortLinks:
            m_personLanguages->Sort(ComparePersonLanguageLinks);
            break;
        case SortRow::NameRanges:
            m_nations->ComputeNameRanges(*this, m_progress);
            break;
        case SortRow::People:
            // Indices are set before the sort by key, so they keep the earlier order while the
            // records move. With indices 0, 1, 2 and keys 5, 1, 3 the table ends up as 1, 2, 0,
            // and an indexed load puts each record back at its index.
            m_people->SetIndices(m_progress);
            m_people->SortByKey(PeopleSortKey);
            break;
        }
        if (row.stepAfter)
            StepFull();
    }
}

bool Database::CopyMissingFiles()
{
    const HistoryKind kinds[] = {HistoryKind::Playing, HistoryKind::NonPlaying};
    const bool loaded[] = {m_loadedPlayingHistories, m_loadedNonPlayingHistories};
    SetMessage(_("Copying Missing Files"));
    // One part per file to look at: 1 + 3 + 3 = 7 when nothing optional was loaded. The threes
    // must agree with kHistoryFileCount, which bounds the loop below.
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
            // A history file the source lacks is passed over, unlike lang_db.dat, but still counts
            // as a part so that the gauge fills.
            if (wxFileName::Exists(source) && !m_staging->CopyFile(source, name))
                return Fail(m_staging->GetFailure());
            if (m_progress != nullptr)
                m_progress->StepPart();
        }
    }

    // The extra files of the "edt" and "lnc" subfolders are carried over
    // when they can be; the database loads without them.
    const struct {
        const char* folder;
        // A null pattern marks an unused slot and is skipped by the copy loop.
        const char* patterns[2];
    } extras[] = {{"edt", {"*.edt", "*.ddt"}}, {"lnc", {"*.lnc", nullptr}}};
    for (const auto& extra : extras) {
        const wxString stagedPath = m_staging->GetStagedPath(extra.folder);
        // The subfolder is made even when the source has none, and failing to make it fails the
        // save; only the copying of the files inside is optional.
        if (!m_staging->AddSubfolder(extra.folder) || !MakeFolder(stagedPath))
            return Fail(vex::FileFailure(extra.folder, _("the folder cannot be made")));
        const wxFileName source = wxFileName::DirName(PathIn(m_sourceFolder, extra.folder));
        if (!source.DirExists())
            continue;
        for (const char* pattern : extra.patterns) {
            if (pattern != nullptr)
                CopyFolderFiles(source, wxFileName::DirName(stagedPath), pattern, true);
        }
    }
    // The one step Save adds to the range when the folders differ.
    StepFull();
    return true;
}
