#include "core/Database.h"

#include "core/BaseDatabaseTable.h"
#include "core/CompressedBodyReader.h"
#include "core/DatabaseFileLayout.h"
#include "core/DatabaseInputFile.h"
#include "core/DatabaseProgress.h"
#include "core/KeptLanguageBlock.h"
#include "core/LanguageIndexArray.h"

#include <wx/intl.h>

#include <memory>

// Reading lang_db.dat: the index of languages and the block of each
// language that the load options ask for.

using Layout = DatabaseFileLayout;

namespace {

// Bytes of one index entry on file: the language's unique ID and the offset.
constexpr wxFileOffset kIndexEntrySize = 8;

} // namespace

bool Database::LoadLangDb()
{
    DatabaseInputFile input;
    if (!input.Open(m_sourceFolder, "lang_db.dat") || !Layout::IsReadableVersion(input.GetDataVersion()))
        return false;
    VexDataInputFile& file = input.File();
    if (!file.ReadObject(m_languageIndex.get()))
        return false;
    m_languageIndex->ResolveLanguages(*this, nullptr);
    return ReadLanguageBlocks(file, input.GetBodyLength());
}

bool Database::ReadLanguageBlocks(VexDataInputFile& file, wxFileOffset bodyLength)
{
    SetMessage(_("Loading Languages"));
    const size_t count = m_languageIndex->GetCount();
    if (m_progress != nullptr)
        m_progress->BeginPart(m_loadedAllLanguages ? static_cast<int32_t>(count)
                                                   : static_cast<int32_t>(Layout::kLanguageBlockTableCount));
    // Blocks follow the index; an offset read from the index must point
    // past it and inside the file before anything is sought or read.
    const wxFileOffset firstBlock = 1 + kIndexEntrySize * static_cast<wxFileOffset>(count);
    for (size_t i = 0; i < count; ++i) {
        LanguageIndex* entry = m_languageIndex->GetAt(i);
        Language* language = entry != nullptr ? entry->GetLanguage() : nullptr;
        // An entry whose language is not in the database has no records to
        // give names to. With every language loaded its names are kept to
        // be written back; a block that cannot be read is passed over, as
        // the database needs nothing of it.
        if (entry != nullptr && language == nullptr && m_loadedAllLanguages) {
            KeepLanguageBlock(file, bodyLength, firstBlock, *entry);
            continue;
        }
        if (language == nullptr || (!m_loadedAllLanguages && language != m_selectedLanguage))
            continue;
        const wxFileOffset offset = entry->GetOffset();
        if (offset < firstBlock || offset >= bodyLength || file.SeekI(offset) != offset)
            return false;
        if (CompressedBodyReader::IsCompressed(file.GetDataVersion())) {
            CompressedBodyReader block(file);
            if (!ReadLanguageTables(block.Stream(), language) || !block.EndedCleanly())
                return false;
        } else if (!ReadLanguageTables(file, language)) {
            return false;
        }
    }
    StepFull();
    return true;
}

void Database::KeepLanguageBlock(VexDataInputFile& file, wxFileOffset bodyLength, wxFileOffset firstBlock,
                                 LanguageIndex& entry)
{
    const wxFileOffset offset = entry.GetOffset();
    if (offset < firstBlock || offset >= bodyLength || file.SeekI(offset) != offset)
        return;
    auto kept = std::make_unique<KeptLanguageBlock>(Layout::kLanguageBlockTableCount);
    auto readTables = [&](BufferedDataInputStream& stream) {
        const size_t tables = stream.GetDataVersion() >= Layout::kLocalRegions ? Layout::kLanguageBlockTableCount
                                                                               : Layout::kLanguageBlockTableCount - 1;
        for (size_t t = 0; t < tables; ++t) {
            if (!Layout::kLanguageBlockTables[t](*this)->ReadKeptLanguageEntries(stream, kept->GetSection(t)))
                return false;
        }
        return true;
    };
    bool read;
    if (CompressedBodyReader::IsCompressed(file.GetDataVersion())) {
        CompressedBodyReader block(file);
        read = readTables(block.Stream()) && block.EndedCleanly();
    } else {
        read = readTables(file);
    }
    if (read)
        entry.SetKeptBlock(std::move(kept));
    if (m_progress != nullptr)
        m_progress->StepPart();
}

bool Database::ReadLanguageTables(BufferedDataInputStream& stream, Language* language)
{
    const size_t tables = stream.GetDataVersion() >= Layout::kLocalRegions ? Layout::kLanguageBlockTableCount
                                                                           : Layout::kLanguageBlockTableCount - 1;
    for (size_t i = 0; i < tables; ++i) {
        if (!Layout::kLanguageBlockTables[i](*this)->ReadLanguageEntries(stream, language))
            return false;
        if (!m_loadedAllLanguages && m_progress != nullptr)
            m_progress->StepPart();
    }
    if (m_loadedAllLanguages && m_progress != nullptr)
        m_progress->StepPart();
    return true;
}
