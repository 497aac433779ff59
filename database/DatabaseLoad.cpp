#include "database/Database.h"

#include "core/BackgroundTask.h"
#include "core/CompressedBodyReader.h"
#include "core/DatabaseInputFile.h"
#include "core/DatabaseProgress.h"
#include "core/FailureText.h"
#include "core/FolderLock.h"
#include "core/StagedFolder.h"
#include "database/DatabaseFileLayout.h"
#include "database/DatabaseLangDbRead.h"
#include "database/HistoryFiles.h"
#include "people/JobWeightings.h"
#include "people/NonPlayingDataTable.h"
#include "people/PersonDataTable.h"
#include "people/PersonTable.h"
#include "people/PlayingDataTable.h"
#include "people/PositionWeightings.h"
#include "world/LanguageTable.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <new>

// Reading a database folder: server_db.dat, people_db.dat and the histories
// asked for while lang_db.dat is read beside them (database/DatabaseLoadLang.cpp),
// then the resolving pass.

using Layout = DatabaseFileLayout;

namespace {

// The full gauge of a load: 39 steps for server_db.dat, 4 for people_db.dat,
// 33 for resolving and 1 for lang_db.dat, plus one per history kind.
constexpr int32_t kLoadSteps = 77;
constexpr int32_t kFallbackLanguageId = 8;
const char* const kLangDbFile = "lang_db.dat";

bool IsUsableFolder(const wxFileName& folder)
{
    return folder.IsOk() && folder.IsDir() && folder.DirExists();
}

bool ReadMarker(BufferedDataInputStream& stream)
{
    return stream.ReadExpectedUInt32(0, true);
}

// Reads a main file's body, compressed from 1141 on, through read. The
// body ends with its last value, the compressed data then with its
// checksum, and the file with the compressed data: the game writes nothing
// after them, and a table whose count was lowered leaves its records behind
// as bytes after them, whose save would drop them (junk or a second stream
// after the compressed data too). Answers why the body could not be read,
// empty when it was.
template <class Reader> wxString ReadBody(DatabaseInputFile& input, Reader read)
{
    VexDataInputFile& file = input.File();
    if (!CompressedBodyReader::IsCompressed(file.GetDataVersion())) {
        if (!read(file))
            return vex::ReadFailureReason(file, nullptr);
        return file.AtEnd() ? wxString() : vex::BytesLeftReason();
    }
    CompressedBodyReader body(file);
    if (!read(body.Stream()))
        return vex::ReadFailureReason(body.Stream(), &body);
    if (!body.EndedCleanly())
        return vex::UnfinishedBodyReason(body);
    return body.EndsAt(input.GetBodyLength()) ? wxString() : vex::BytesAfterCompressedDataReason();
}

} // namespace

void Database::SetMessage(const wxString& text)
{
    m_workStep = text;
    if (m_progress != nullptr)
        m_progress->SetMessage(text);
}

bool Database::Fail(const wxString& text)
{
    if (m_lastError.empty())
        m_lastError = text;
    return false;
}

bool Database::FailFile(const wxString& reason, const wxString& step)
{
    return Fail(vex::FileFailure(m_workFile, reason, step));
}

bool Database::FailOutOfMemory(const wxFileName& folder, const char* reason)
{
    m_failureRoom.reset();
    Fail(vex::FileFailure(m_workFile.empty() ? folder.GetPath() : m_workFile, wxGetTranslation(reason),
                          m_workStep));
    m_failureRoom.reset(new (std::nothrow) char[kFailureRoom]);
    return false;
}

void Database::StepFull()
{
    if (m_progress != nullptr)
        m_progress->StepFull();
}

bool Database::Load(const wxFileName& folder, int32_t languageId, DatabaseProgress* progress)
{
    m_lastError.clear();
    m_workFile.clear();
    m_workStep.clear();
    const ProgressLease lease(m_progress, progress);
    // Memory running out (a pool, a text, an array, a body's inflater, the
    // folder's recovery) fails the load like damage does; what was read is
    // given back so that work can go on.
    try {
        return LoadFolder(folder, languageId);
    } catch (const std::bad_alloc&) {
        Clear();
        return FailOutOfMemory(folder, wxTRANSLATE("there is not enough memory to load it"));
    }
}

bool Database::LoadFolder(const wxFileName& folder, int32_t languageId)
{
    Clear();
    m_sourceFolder = folder;
    m_loadedAllLanguages = m_loadAllLanguages;
    m_loadedPlayingHistories = m_loadPlayingHistories;
    m_loadedNonPlayingHistories = m_loadNonPlayingHistories;
    if (!IsUsableFolder(folder))
        return Fail(vex::FileFailure(folder.GetPath(), _("the folder does not exist")));
    // No save of the folder may run while it is read (other loads may), and
    // one that was cut short is finished or undone first: a folder is never
    // read half saved.
    FolderLock lock;
    wxString failure;
    if (!StagedFolder::LockAndRecover(lock, folder.GetPath(), false, failure))
        return Fail(failure);
    // Seen before reading: a file another program rewrites while it is read
    // counts as changed at the next save.
    m_readFiles.Take(folder.GetPath(), ReadFileNames());
    if (m_progress != nullptr)
        m_progress->SetFullRange(kLoadSteps + (m_loadedPlayingHistories ? 1 : 0) +
                                 (m_loadedNonPlayingHistories ? 1 : 0));

    // The decompressor reports damaged data through the log; a damaged
    // folder is reported to the caller as a failed load instead.
    wxLogNull quiet;
    if (!LoadFiles(languageId))
        return false;
    m_loaded = true;
    m_modified = false;
    return true;
}

bool Database::LoadFiles(int32_t languageId)
{
    int32_t languageIndex = -1;
    if (!LoadServerDb(languageIndex))
        return false;
    LangDbRead langDb;
    langDb.chosen = m_languages->FindByID(languageId);
    if (langDb.chosen == nullptr)
        langDb.chosen = m_languages->FindByID(kFallbackLanguageId);
    // The names in lang_db.dat belong to records of server_db.dat, which
    // people_db.dat and the histories neither read nor change, and their
    // classes have pools of their own: the file is read on a helper thread
    // meanwhile. A failure of the files before it is still the one told;
    // the task, let go on a failure or on memory running out here, stops
    // the read.
    vex::BackgroundTask langDbTask([this, &langDb](const std::atomic<bool>& stop) {
        const wxLogNull quiet;
        langDb.stop = &stop;
        ReadLangDb(langDb);
    });
    if (!LoadPeopleDb() || !LoadHistories())
        return false;
    m_workFile = kLangDbFile; // memory that ran out on the helper
    m_workStep.clear();
    langDbTask.Wait();
    if (!langDb.failure.empty())
        return Fail(langDb.failure);
    m_workFile.clear(); // resolving is the whole folder's
    ResolvePointers(languageIndex);
    m_selectedLanguage = langDb.chosen;
    SetMessage(_("Loading Languages"));
    if (m_progress != nullptr) {
        m_progress->BeginPart(langDb.partCount);
        m_progress->SetPartValue(langDb.partValue);
    }
    StepFull();
    return true;
}

bool Database::OpenMainFile(DatabaseInputFile& input, const wxString& name)
{
    m_workFile = name;
    m_workStep.clear();
    if (!input.Open(m_sourceFolder, name))
        return FailFile(input.GetError());
    const uint16_t version = input.GetDataVersion();
    if (!Layout::IsReadableVersion(version))
        return FailFile(Layout::UnreadableVersionReason(version));
    return true;
}

bool Database::LoadServerDb(int32_t& languageIndex)
{
    DatabaseInputFile input;
    if (!OpenMainFile(input, "server_db.dat"))
        return false;
    m_serverDbVersion = input.GetDataVersion();
    const wxString failure = ReadBody(input, [&](BufferedDataInputStream& stream) {
        return ReadServerDbHeader(stream, languageIndex) && ReadTables(stream) &&
               (m_serverDbVersion > Layout::kLastWithClosingMarker || ReadMarker(stream));
    });
    return failure.empty() || FailFile(failure, m_workStep);
}

bool Database::ReadServerDbHeader(BufferedDataInputStream& stream, int32_t& languageIndex)
{
    const uint16_t version = stream.GetDataVersion();
    return stream.ReadInt32(languageIndex) && stream.ReadEmbeddedObject(m_headerDates[0]) &&
           stream.ReadEmbeddedObject(m_headerDates[1]) && stream.ReadExpectedChar(0, true) &&
           stream.ReadEmbeddedObject(m_headerDates[2]) && stream.ReadEmbeddedObject(m_headerDates[3]) &&
           stream.ReadObject(m_positionWeightings.get()) &&
           (version < Layout::kJobWeightings || stream.ReadObject(m_jobWeightings.get())) &&
           (version < Layout::kReservedHeaderFields ||
            (stream.ReadExpectedInt32(0, true) && stream.ReadExpectedInt32(0, true)));
}

bool Database::ReadTables(BufferedDataInputStream& stream)
{
    const bool hasLocalRegions = stream.GetDataVersion() >= Layout::kLocalRegions;
    for (size_t i = 0; i < Layout::kServerTableCount; ++i) {
        const Layout::TableRow& row = Layout::kServerTables[i];
        if ((row.flags & Layout::kLocalRegion) == 0 || hasLocalRegions) {
            if (!LoadTable(stream, *row.table(*this), wxGetTranslation(row.loadMessage)))
                return false;
        }
        if ((row.flags & Layout::kMarkerAfter) != 0 && !ReadMarker(stream))
            return false;
    }
    for (size_t i = 0; i < Layout::kLinkTableCount; ++i) {
        const Layout::LinkRow& row = Layout::kLinkTables[i];
        SetMessage(wxGetTranslation(row.loadMessage));
        if (!row.read(*this, stream, m_progress))
            return false;
        StepFull();
    }
    return true;
}

bool Database::LoadTable(BufferedDataInputStream& stream, BaseDatabaseTable& table, const wxString& message)
{
    SetMessage(message);
    if (!table.Load(stream, m_progress))
        return false;
    StepFull();
    return true;
}

bool Database::LoadPeopleDb()
{
    DatabaseInputFile input;
    if (!OpenMainFile(input, "people_db.dat"))
        return false;
    if (input.GetDataVersion() != m_serverDbVersion)
        return FailFile(wxString::Format(_("its data version %u differs from server_db.dat's (%u)"),
                                         unsigned{input.GetDataVersion()}, unsigned{m_serverDbVersion}));
    const wxString failure = ReadBody(input, [&](BufferedDataInputStream& stream) {
        return ReadPeopleDb(stream) && (m_serverDbVersion > Layout::kLastWithClosingMarker || ReadMarker(stream));
    });
    return failure.empty() || FailFile(failure, m_workStep);
}

bool Database::ReadPeopleDb(BufferedDataInputStream& stream)
{
    int32_t counts[4];
    for (int32_t& count : counts) {
        if (!stream.ReadInt32(count))
            return false;
    }
    SetMessage(_("Loading People"));
    if (!m_people->LoadRecords(stream, counts[0], m_progress, true))
        return false;
    StepFull();
    if (!LoadTable(stream, *m_personData, _("Loading Person Data")) ||
        !LoadTable(stream, *m_playingData, _("Loading Playing Data")) ||
        !LoadTable(stream, *m_nonPlayingData, _("Loading Non Playing Data")) || !ReadMarker(stream) ||
        !ReadMarker(stream))
        return false;

    // The header counts each table; a file whose counts disagree with its
    // tables was not written whole.
    const struct {
        const BaseDatabaseTable* table;
        const char* name;
    } counted[] = {{m_personData.get(), wxTRANSLATE("person data")},
                   {m_playingData.get(), wxTRANSLATE("playing data")},
                   {m_nonPlayingData.get(), wxTRANSLATE("non-playing data")}};
    for (size_t i = 0; i < 3; ++i) {
        const size_t held = counted[i].table->GetCount();
        if (counts[i + 1] < 0 || static_cast<size_t>(counts[i + 1]) != held)
            return FailFile(
                wxString::Format(_("its header gives %u as the count of the %s table, which holds %zu"),
                                 static_cast<uint32_t>(counts[i + 1]), wxGetTranslation(counted[i].name),
                                 held));
    }
    return true;
}

bool Database::LoadHistories()
{
    wxString failure;
    if (m_loadedPlayingHistories) {
        SetMessage(_("Loading Playing Histories"));
        m_workFile = HistoryFileName(HistoryKind::Playing, 0);
        if (!LoadHistoryFiles(*this, HistoryKind::Playing, m_sourceFolder, m_progress, &failure))
            return Fail(failure);
        StepFull();
    }
    if (m_loadedNonPlayingHistories) {
        SetMessage(_("Loading Non Playing Histories"));
        m_workFile = HistoryFileName(HistoryKind::NonPlaying, 0);
        if (!LoadHistoryFiles(*this, HistoryKind::NonPlaying, m_sourceFolder, m_progress, &failure))
            return Fail(failure);
        StepFull();
    }
    return true;
}

// The tables of server_db.dat whose traits ask for it, in file order, then
// the link tables, then those of people_db.dat.
void Database::ResolvePointers(int32_t languageIndex)
{
    m_selectedLanguage = m_languages->GetAt(languageIndex);
    auto resolveTable = [this](const Layout::TableRow& row) {
        BaseDatabaseTable& table = *row.table(*this);
        if (!table.GetTraits().resolveAfterLoad)
            return;
        SetMessage(Layout::Text(row.resolveMessage));
        table.ResolvePointers(*this, m_progress);
        StepFull();
    };
    for (size_t i = 0; i < Layout::kServerTableCount; ++i)
        resolveTable(Layout::kServerTables[i]);
    for (size_t i = 0; i < Layout::kLinkTableCount; ++i) {
        const Layout::LinkRow& row = Layout::kLinkTables[i];
        SetMessage(Layout::Text(row.resolveMessage));
        row.resolve(*this, m_progress);
        StepFull();
    }
    for (size_t i = 0; i < Layout::kPeopleTableCount; ++i)
        resolveTable(Layout::kPeopleTables[i]);
}
