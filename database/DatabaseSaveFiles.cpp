#include "database/Database.h"

#include "core/BaseDatabaseTable.h"
#include "core/CompressedBodyWriter.h"
#include "core/DatabaseProgress.h"
#include "core/FailureText.h"
#include "core/StagedFolder.h"
#include "core/VexDataInputFile.h"
#include "core/VexDataOutputFile.h"
#include "database/DatabaseFileLayout.h"
#include "people/JobWeightings.h"
#include "people/NonPlayingDataTable.h"
#include "people/PersonDataTable.h"
#include "people/PersonTable.h"
#include "people/PlayingDataTable.h"
#include "people/PositionWeightings.h"
#include "world/Language.h"
#include "world/LanguageIndexArray.h"

#include <wx/intl.h>

#include <limits>

// The bodies of the files a save writes: lang_db.dat, client_db.dat,
// server_db.dat and people_db.dat, each into the save's private folder.

using Layout = DatabaseFileLayout;

namespace {

bool WriteMarker(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt32(0);
}

// Why writing a file of the save failed, for the user: the disk's error or
// a value the format cannot hold, at the step under way.
wxString WriteFailure(const wxString& name, const CheckedFileOutputStream& out, const wxString& step)
{
    return vex::FileFailure(name, vex::WriteFailureReason(out.GetErrorNumber()), step);
}

// Writes the header of a main file and then its compressed body through
// writeBody; succeeds only when every byte reached the file and it was
// closed. Answers why it failed, empty when it did not; step is the step
// under way, which writeBody moves on.
template <class Writer>
wxString WriteMainFile(StagedFolder& staging, const wxString& name, bool client, bool swapped,
                       const wxString& step, Writer writeBody)
{
    std::unique_ptr<CheckedFileOutputStream> out = staging.CreateFile(name);
    if (!out)
        return staging.GetFailure();
    bool ok;
    {
        VexDataOutputFile header(*out, Layout::kFileTag, Layout::kWrittenVersion,
                                 swapped ? VexDataOutputFile::kBigEndian : VexDataOutputFile::kLittleEndian);
        ok = header.Flush();
    }
    if (ok) {
        CompressedBodyWriter body(*out, client);
        body.Stream().SetSwapBytes(swapped);
        ok = writeBody(body.Stream());
        ok = body.Finish() && ok;
    }
    ok = out->Close() && ok;
    return ok ? wxString() : WriteFailure(name, *out, step);
}

} // namespace

bool Database::SaveTable(BufferedDataOutputStream& stream, BaseDatabaseTable& table, const wxString& message)
{
    SetMessage(message);
    if (!table.Save(stream, m_progress))
        return false;
    StepFull();
    return true;
}

bool Database::SaveLangDb()
{
    if (!m_loadedAllLanguages)
        return true;
    m_workFile = "lang_db.dat";
    m_workStep.clear();
    std::unique_ptr<CheckedFileOutputStream> out = m_staging->CreateFile(m_workFile);
    if (!out)
        return Fail(m_staging->GetFailure());
    bool ok;
    {
        VexDataOutputFile file(*out, Layout::kFileTag, Layout::kWrittenVersion,
                               m_saveSwapped ? VexDataOutputFile::kBigEndian : VexDataOutputFile::kLittleEndian);
        // The index is written twice: first with the offsets it was read
        // with, as placeholders of the right size, then over itself with the
        // offsets of the blocks just written.
        const wxFileOffset indexStart = file.TellO();
        ok = file.WriteObject(m_languageIndex.get()) && WriteLanguageBlocks(file, *out) &&
             file.SeekO(indexStart) == indexStart && file.WriteObject(m_languageIndex.get()) && file.Flush();
    }
    ok = out->Close() && ok;
    if (!ok)
        return Fail(WriteFailure(m_workFile, *out, m_workStep));
    StepFull();
    return true;
}

bool Database::WriteLanguageBlocks(VexDataOutputFile& file, wxOutputStream& fileStream)
{
    const size_t count = m_languageIndex->GetCount();
    SetMessage(_("Saving Languages"));
    if (m_progress != nullptr)
        m_progress->BeginPart(static_cast<int32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        LanguageIndex* entry = m_languageIndex->GetAt(i);
        // Each block is a zlib stream written beside the file object, so
        // the file object passes on what it holds first.
        if (entry == nullptr || !file.Flush())
            return false;
        const wxFileOffset offset = fileStream.TellO() - VexDataInputFile::kHeaderSize;
        if (offset < 0 || offset > std::numeric_limits<uint32_t>::max())
            return false;
        // An entry whose language is not in the database keeps its block's
        // offset itself.
        Language* language = entry->GetLanguage();
        if (language != nullptr)
            language->SetFileOffset(static_cast<int32_t>(offset));
        entry->SetOffset(static_cast<uint32_t>(offset));

        // A block whose language is not in the database writes back the
        // names the load kept of it.
        const KeptLanguageBlock* kept = entry->GetKeptBlock();
        CompressedBodyWriter block(fileStream);
        block.Stream().SetSwapBytes(m_saveSwapped);
        bool written = true;
        for (size_t t = 0; written && t < Layout::kLanguageBlockTableCount; ++t) {
            BaseDatabaseTable* table = Layout::kLanguageBlockTables[t](*this);
            written = kept != nullptr && language == nullptr
                          ? table->WriteKeptLanguageEntries(block.Stream(), kept->GetSection(t))
                          : table->WriteLanguageEntries(block.Stream(), language);
        }
        if (written && m_progress != nullptr)
            m_progress->StepPart();
        // Finished also after a failed write, so that memory that ran out
        // is told as such.
        if (!block.Finish() || !written)
            return false;
    }
    return true;
}

bool Database::SaveDbFile(bool client)
{
    m_serverDbVersion = Layout::kWrittenVersion;
    m_workFile = client ? "client_db.dat" : "server_db.dat";
    m_workStep.clear();
    const wxString failure =
        WriteMainFile(*m_staging, m_workFile, client, m_saveSwapped, m_workStep, [this](BufferedDataOutputStream& stream) {
            return WriteServerDbHeader(stream) && WriteTables(stream);
        });
    return failure.empty() || Fail(failure);
}

bool Database::WriteServerDbHeader(BufferedDataOutputStream& stream)
{
    if (!WriteRecordIndex(stream, m_selectedLanguage))
        return false;
    if (stream.IsClientMode())
        return true;
    return stream.WriteEmbeddedObject(m_headerDates[0]) && stream.WriteEmbeddedObject(m_headerDates[1]) &&
           stream.WriteBool(false) && stream.WriteEmbeddedObject(m_headerDates[2]) &&
           stream.WriteEmbeddedObject(m_headerDates[3]) && stream.WriteObject(m_positionWeightings.get()) &&
           stream.WriteObject(m_jobWeightings.get()) && stream.WriteInt32(0) && stream.WriteInt32(0);
}

bool Database::WriteTables(BufferedDataOutputStream& stream)
{
    const bool client = stream.IsClientMode();
    for (size_t i = 0; i < Layout::kServerTableCount; ++i) {
        const Layout::TableRow& row = Layout::kServerTables[i];
        const bool written = !client || (row.flags & Layout::kNotInClient) == 0;
        if (written && !SaveTable(stream, *row.table(*this), wxGetTranslation(row.saveMessage)))
            return false;
        if ((row.flags & Layout::kMarkerAfter) != 0 && written && !WriteMarker(stream))
            return false;
        if (client && i == Layout::kLastClientRow)
            return true;
    }
    for (size_t i = 0; i < Layout::kLinkTableCount; ++i) {
        const Layout::LinkRow& row = Layout::kLinkTables[i];
        SetMessage(wxGetTranslation(row.saveMessage));
        if (!row.write(*this, stream, m_progress))
            return false;
        StepFull();
    }
    return true;
}

bool Database::SavePeopleDb()
{
    m_workFile = "people_db.dat";
    m_workStep.clear();
    const wxString failure =
        WriteMainFile(*m_staging, m_workFile, false, m_saveSwapped, m_workStep,
                      [this](BufferedDataOutputStream& stream) { return WritePeopleDb(stream); });
    return failure.empty() || Fail(failure);
}

bool Database::WritePeopleDb(BufferedDataOutputStream& stream)
{
    if (!stream.WriteUInt32(m_people->GetCount()) || !stream.WriteUInt32(m_personData->GetCount()) ||
        !stream.WriteUInt32(m_playingData->GetCount()) || !stream.WriteUInt32(m_nonPlayingData->GetCount()))
        return false;
    SetMessage(_("Saving People"));
    if (!m_people->SaveRecords(stream, static_cast<int32_t>(m_people->GetCount()), m_progress, true))
        return false;
    StepFull();
    return SaveTable(stream, *m_personData, _("Saving Person Data")) &&
           SaveTable(stream, *m_playingData, _("Saving Playing Data")) &&
           SaveTable(stream, *m_nonPlayingData, _("Saving Non Playing Data")) && WriteMarker(stream) &&
           WriteMarker(stream);
}
