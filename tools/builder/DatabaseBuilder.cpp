/*
 * Builds a database by writing a set of empty files, loading them, running the build steps on the
 * loaded Database and saving it back to the same folder. The steps run only on the Database that
 * Database::Get returns; for another one, Build takes a detour through that one and then loads the
 * saved result. RunSteps calls the steps in the order of BuildSteps.def and stops at the first
 * that fails. Build leaves the reason for a failure in m_failure.
 */
#include "tools/builder/DatabaseBuilder.h"

#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "core/CheckedFileOutputStream.h"
#include "core/CompressedBodyWriter.h"
#include "core/Date.h"
#include "core/FailureText.h"
#include "core/FileUtils.h"
#include "core/VexDataOutputFile.h"
#include "database/Database.h"
#include "database/DatabaseFileLayout.h"
#include "database/HistoryFiles.h"
#include "people/PlayerTypeTable.h"
#include "people/StageNameTable.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/LanguageTable.h"
#include "world/LocalRegionTable.h"
#include "world/NationTable.h"
#include "world/RegionTable.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>

using Layout = DatabaseFileLayout;

namespace {

using BodyWriter = std::function<bool(BufferedDataOutputStream&)>;

// Writes one file: its header at version, then the body, compressed when
// asked. On failure, the file and the reason go into failure.
bool WriteFile(const wxString& folder, const wxString& name, uint16_t version, bool compressed,
               const BodyWriter& body, wxString& failure)
{
    const wxString path = wxFileName(folder, name).GetFullPath();
    // An existing file is emptied and reused, but a symbolic link under this name makes the open
    // fail instead of being followed.
    const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        failure = vex::FileFailure(name, wxString::Format(_("it cannot be created (%s)"), vex::SystemErrorText(errno)));
        return false;
    }
    CheckedFileOutputStream out(fd);
    bool ok = out.IsOk();
    {
        // The inner scope ends this writer before the compressed one starts on the same stream.
        // The flush puts the header into the stream ahead of the compressed data; an uncompressed
        // body is written here, right after the header.
        VexDataOutputFile file(out, Layout::kFileTag, version);
        ok = ok && (compressed || body(file)) && file.Flush();
    }
    if (ok && compressed) {
        CompressedBodyWriter writer(out);
        ok = body(writer.Stream());
        // Finish stands first so that it runs even when the body failed.
        ok = writer.Finish() && ok;
    }
    // Close likewise runs whatever happened before, and an error that shows up only on closing
    // still makes the write fail.
    if (out.Close() && ok)
        return true;
    failure = vex::FileFailure(name, vex::WriteFailureReason(out.GetErrorNumber()));
    return false;
}

// Writes the fields in the order the loader reads them: a fixed opening part, the server tables,
// then the link tables. The first write that fails stops the rest.
bool WriteEmptyServerBody(BufferedDataOutputStream& out)
{
    Date date;
    bool ok = out.WriteInt32(-1) && date.Write(out) && date.Write(out) && out.WriteUInt8(0) && date.Write(out) &&
              date.Write(out) && out.WriteUInt8(0) && out.WriteUInt8(0) && out.WriteInt32(0) && out.WriteInt32(0);
    // A table without records is a single zero, followed by a second one where its flags include
    // kMarkerAfter. Leaving that out would shift whatever comes after it.
    for (size_t i = 0; ok && i < Layout::kServerTableCount; ++i) {
        ok = out.WriteInt32(0);
        if (ok && (Layout::kServerTables[i].flags & Layout::kMarkerAfter) != 0)
            ok = out.WriteUInt32(0);
    }
    for (size_t i = 0; ok && i < Layout::kLinkTableCount; ++i)
        ok = out.WriteUInt32(0);
    return ok;
}

// The body is nine 32-bit zeros, 36 bytes, in groups of four, three and two.
bool WriteEmptyPeopleBody(BufferedDataOutputStream& out)
{
    bool ok = true;
    for (int i = 0; ok && i < 4; ++i)
        ok = out.WriteUInt32(0);
    for (int i = 0; ok && i < 3; ++i)
        ok = out.WriteInt32(0);
    return ok && out.WriteUInt32(0) && out.WriteUInt32(0);
}

} // namespace

// The files are written in turn and the first failure stops the chain, so the reason reported
// belongs to that file. Files already written stay in the folder.
bool DatabaseBuilder::WriteEmptyFolder(const wxString& folder, wxString* failure)
{
    wxString reason;
    if (!MakeFolder(folder)) {
        if (failure != nullptr)
            *failure = vex::FileFailure(folder, _("the folder cannot be made"));
        return false;
    }
    const uint16_t version = Layout::kWrittenVersion;
    bool ok = WriteFile(folder, "server_db.dat", version, true, WriteEmptyServerBody, reason) &&
              WriteFile(folder, "people_db.dat", version, true, WriteEmptyPeopleBody, reason) &&
              WriteFile(folder, "lang_db.dat", version, false,
                        [](BufferedDataOutputStream& out) { return out.WriteUInt8(0); }, reason);
    // Of each kind's history files, the one with index 0 holds a zero count at the current
    // version; the others are a header alone, at version 1.
    for (HistoryKind kind : {HistoryKind::Playing, HistoryKind::NonPlaying}) {
        ok = ok && WriteFile(folder, HistoryFileName(kind, 0), version, false,
                             [](BufferedDataOutputStream& out) { return out.WriteInt32(0); }, reason);
        for (int i = 1; ok && i < kHistoryFileCount; ++i)
            ok = WriteFile(folder, HistoryFileName(kind, i), 1, false, [](BufferedDataOutputStream&) { return true; },
                           reason);
    }
    if (!ok && failure != nullptr)
        *failure = reason;
    return ok;
}

// The empty files come first because the steps work on a loaded database.
bool DatabaseBuilder::Build(Database& database, const wxString& folder)
{
    m_failure.clear();
    // BuildThroughEditorDatabase calls Build again with the editor's own Database, for which this
    // test is false, so the detour is taken only once.
    if (&database != Database::Get())
        return BuildThroughEditorDatabase(database, folder);
    if (!WriteEmptyFolder(folder, &m_failure))
        return false;
    // Set before Load, which is what they govern.
    database.SetLoadAllLanguages(true);
    database.SetLoadPlayingHistories(true);
    database.SetLoadNonPlayingHistories(true);
    const wxFileName target = wxFileName::DirName(folder);
    if (!database.Load(target, 0, nullptr)) {
        m_failure = database.GetLastError();
        return false;
    }
    // A step returns only true or false, so the message cannot say which one failed.
    if (!RunSteps(database)) {
        m_failure = _("a step of the build failed");
        return false;
    }
    if (!database.Save(target, nullptr)) {
        m_failure = database.GetLastError();
        return false;
    }
    return true;
}

// Records file what they create (a club's first team, debts, history
// lines) in the editor's Database, so the steps run on that one; the caller's
// Database then loads the result, and the editor's is left empty with its
// load settings as they were.
bool DatabaseBuilder::BuildThroughEditorDatabase(Database& database, const wxString& folder)
{
    Database& editor = *Database::Get();
    // Read before Build, which switches all three on.
    const bool allLanguages = editor.IsLoadAllLanguages();
    const bool playing = editor.IsLoadPlayingHistories();
    const bool nonPlaying = editor.IsLoadNonPlayingHistories();
    const bool built = Build(editor, folder);
    // Done after a failed build as well, so the editor's Database never keeps a half-built result.
    editor.Clear();
    editor.SetLoadAllLanguages(allLanguages);
    editor.SetLoadPlayingHistories(playing);
    editor.SetLoadNonPlayingHistories(nonPlaying);
    // The inner Build ran on this same object, so m_failure already holds the reason.
    if (!built)
        return false;
    database.SetLoadAllLanguages(true);
    database.SetLoadPlayingHistories(true);
    database.SetLoadNonPlayingHistories(true);
    if (database.Load(wxFileName::DirName(folder), 0, nullptr))
        return true;
    m_failure = database.GetLastError();
    return false;
}

// Each entry of BuildSteps.def expands to a call and an early return, so the order of that list is
// the order of the work: a step that refers to other records has to come after the one that makes
// them. All steps share one context.
bool DatabaseBuilder::RunSteps(Database& database)
{
    BuildContext context(database, m_options);
#define VEX_BUILD_STEP(Name)                                                                                   \
    if (!Build##Name(context))                                                                                 \
        return false;
#include "tools/builder/BuildSteps.def"
#undef VEX_BUILD_STEP

    // The save renumbers only the tables whose records the editor adds or
    // removes; records the builder made in the others get their positions
    // here, as a loaded file would give them.
    database.GetCompetitionTable()->SetIndices(nullptr);
    database.GetContinentTable()->SetIndices(nullptr);
    database.GetLanguageTable()->SetIndices(nullptr);
    database.GetNationTable()->SetIndices(nullptr);
    database.GetRegionTable()->SetIndices(nullptr);
    database.GetLocalRegionTable()->SetIndices(nullptr);
    database.GetStageNameTable()->SetIndices(nullptr);
    database.GetPlayerTypeTable()->SetIndices(nullptr);
    return true;
}
