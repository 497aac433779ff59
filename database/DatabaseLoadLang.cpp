#include "database/Database.h"

#include "core/BaseDatabaseTable.h"
#include "core/CompressedBodyReader.h"
#include "core/DatabaseInputFile.h"
#include "core/FailureText.h"
#include "core/KeptLanguageBlock.h"
#include "database/DatabaseFileLayout.h"
#include "database/DatabaseLangDbRead.h"
#include "world/Language.h"
#include "world/LanguageIndexArray.h"
#include "world/LanguageTable.h"

#include <wx/intl.h>

#include <algorithm>
#include <memory>

// Reading lang_db.dat: the index of languages and the block of each
// language that the load options ask for.

using Layout = DatabaseFileLayout;

namespace {

const char* const kLangDbFile = "lang_db.dat";

// Bytes of one index entry on file: the language's unique ID and the offset.
constexpr wxFileOffset kIndexEntrySize = 8;

// A language as the user knows it: its name, and its unique ID, which tells
// apart languages without a name.
wxString LanguageLabel(const Language& language)
{
    const wxString name = language.GetNameText();
    if (name.empty())
        return wxString::Format(_("the language with unique ID %d"), language.GetUniqueID());
    return wxString::Format(_("%s (unique ID %d)"), name, language.GetUniqueID());
}

wxString BlockStep(const Language& language)
{
    return wxString::Format(_("the names in %s"), LanguageLabel(language));
}

} // namespace

// Runs on the helper thread of a load: nothing here reports progress, and
// texts are translated only for a failure.
void Database::ReadLangDb(LangDbRead& read)
{
    auto fail = [&read](const wxString& reason, const wxString& step = wxString()) {
        read.failure = vex::FileFailure(kLangDbFile, reason, step);
    };
    DatabaseInputFile input;
    if (!input.Open(m_sourceFolder, kLangDbFile))
        return fail(input.GetError());
    const uint16_t version = input.GetDataVersion();
    if (!Layout::IsReadableVersion(version))
        return fail(Layout::UnreadableVersionReason(version));
    VexDataInputFile& file = input.File();
    if (!file.ReadObject(m_languageIndex.get()))
        return fail(vex::ReadFailureReason(file, nullptr), _("the language index"));
    m_languageIndex->ResolveLanguages(*this, nullptr);
    if (CheckLanguageIndex(read))
        ReadLanguageBlocks(read, file, input.GetBodyLength());
}

// The names of the language chosen must be in the file, and, when every
// language is loaded, the names of every language of the database: a load
// without them would show no names, and its save would write lang_db.dat
// back without them.
bool Database::CheckLanguageIndex(LangDbRead& read)
{
    auto listed = [this](const Language* language) {
        for (size_t i = 0; i < m_languageIndex->GetCount(); ++i) {
            const LanguageIndex* entry = m_languageIndex->GetAt(i);
            if (entry != nullptr && entry->GetLanguage() == language)
                return true;
        }
        return false;
    };
    if (read.chosen != nullptr && !listed(read.chosen)) {
        read.failure = vex::FileFailure(kLangDbFile,
                                        wxString::Format(_("its index holds no names in %s, the language chosen"),
                                                         LanguageLabel(*read.chosen)));
        return false;
    }
    for (size_t i = 0; m_loadedAllLanguages && i < m_languages->GetCount(); ++i) {
        const Language* language = m_languages->GetAt(i);
        if (language != nullptr && !listed(language)) {
            read.failure = vex::FileFailure(
                kLangDbFile, wxString::Format(_("its index holds no names in %s"), LanguageLabel(*language)));
            return false;
        }
    }
    return true;
}

bool Database::ReadLanguageBlocks(LangDbRead& read, VexDataInputFile& file, wxFileOffset bodyLength)
{
    auto fail = [&read](const wxString& reason, const Language& language) {
        read.failure = vex::FileFailure(kLangDbFile, reason, BlockStep(language));
        return false;
    };
    const size_t count = m_languageIndex->GetCount();
    read.partCount = m_loadedAllLanguages ? static_cast<int32_t>(count)
                                          : static_cast<int32_t>(Layout::kLanguageBlockTableCount);
    // Blocks follow the index; an offset read from the index must point
    // past it and inside the file before anything is sought or read.
    const wxFileOffset firstBlock = 1 + kIndexEntrySize * static_cast<wxFileOffset>(count);
    // With every language loaded the next save writes the file anew: the
    // block placed last must end it, or the bytes after it (junk, a stream
    // of their own, a block no entry names) would be dropped. With one
    // language the save carries the file over as it is.
    wxFileOffset lastBlock = -1;
    for (size_t i = 0; m_loadedAllLanguages && i < count; ++i) {
        const LanguageIndex* entry = m_languageIndex->GetAt(i);
        if (entry != nullptr)
            lastBlock = std::max<wxFileOffset>(lastBlock, entry->GetOffset());
    }
    for (size_t i = 0; i < count && !read.IsStopped(); ++i) {
        LanguageIndex* entry = m_languageIndex->GetAt(i);
        Language* language = entry != nullptr ? entry->GetLanguage() : nullptr;
        // An entry whose language is not in the database has no records to
        // give names to. With every language loaded its names are kept to
        // be written back; a block that cannot be read is passed over, as
        // the database needs nothing of it.
        if (entry != nullptr && language == nullptr && m_loadedAllLanguages) {
            KeepLanguageBlock(read, file, bodyLength, firstBlock, *entry);
            continue;
        }
        if (language == nullptr || (!m_loadedAllLanguages && language != read.chosen))
            continue;
        const wxFileOffset offset = entry->GetOffset();
        if (offset < firstBlock || offset >= bodyLength || file.SeekI(offset) != offset)
            return fail(_("its index places a block outside the file"), *language);
        if (CompressedBodyReader::IsCompressed(file.GetDataVersion())) {
            CompressedBodyReader block(file);
            if (!ReadLanguageTables(read, block.Stream(), language))
                return fail(vex::ReadFailureReason(block.Stream(), &block), *language);
            if (read.IsStopped())
                return true; // the rest of the block is not wanted either
            if (!block.EndedCleanly())
                return fail(vex::UnfinishedBodyReason(block), *language);
            if (offset == lastBlock && !block.EndsAt(bodyLength))
                return fail(vex::BytesAfterCompressedDataReason(), *language);
        } else if (!ReadLanguageTables(read, file, language)) {
            return fail(vex::ReadFailureReason(file, nullptr), *language);
        } else if (offset == lastBlock && !read.IsStopped() && file.TellI() != bodyLength) {
            return fail(vex::BytesLeftReason(), *language);
        }
    }
    return true;
}

void Database::KeepLanguageBlock(LangDbRead& langRead, VexDataInputFile& file, wxFileOffset bodyLength,
                                 wxFileOffset firstBlock, LanguageIndex& entry)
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
    ++langRead.partValue;
}

bool Database::ReadLanguageTables(LangDbRead& read, BufferedDataInputStream& stream, Language* language)
{
    const size_t tables = stream.GetDataVersion() >= Layout::kLocalRegions ? Layout::kLanguageBlockTableCount
                                                                           : Layout::kLanguageBlockTableCount - 1;
    for (size_t i = 0; i < tables && !read.IsStopped(); ++i) {
        if (!Layout::kLanguageBlockTables[i](*this)->ReadLanguageEntries(stream, language))
            return false;
        if (!m_loadedAllLanguages)
            ++read.partValue;
    }
    if (m_loadedAllLanguages)
        ++read.partValue;
    return true;
}
