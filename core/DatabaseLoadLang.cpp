#include "core/Database.h"

#include "core/BaseDatabaseTable.h"
#include "core/CompressedBodyReader.h"
#include "core/DatabaseFileLayout.h"
#include "core/DatabaseInputFile.h"
#include "core/DatabaseProgress.h"
#include "core/FailureText.h"
#include "core/KeptLanguageBlock.h"
#include "world/Language.h"
#include "world/LanguageIndexArray.h"
#include "world/LanguageTable.h"

#include <wx/intl.h>

#include <memory>

// Reading lang_db.dat: the index of languages and the block of each
// language that the load options ask for.

using Layout = DatabaseFileLayout;

namespace {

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

bool Database::LoadLangDb()
{
    DatabaseInputFile input;
    if (!OpenMainFile(input, "lang_db.dat"))
        return false;
    VexDataInputFile& file = input.File();
    if (!file.ReadObject(m_languageIndex.get()))
        return FailFile(vex::ReadFailureReason(file, nullptr), _("the language index"));
    m_languageIndex->ResolveLanguages(*this, nullptr);
    return CheckLanguageIndex() && ReadLanguageBlocks(file, input.GetBodyLength());
}

// The names of the language chosen must be in the file, and, when every
// language is loaded, the names of every language of the database: a load
// without them would show no names, and its save would write lang_db.dat
// back without them.
bool Database::CheckLanguageIndex()
{
    auto listed = [this](const Language* language) {
        for (size_t i = 0; i < m_languageIndex->GetCount(); ++i) {
            const LanguageIndex* entry = m_languageIndex->GetAt(i);
            if (entry != nullptr && entry->GetLanguage() == language)
                return true;
        }
        return false;
    };
    if (m_selectedLanguage != nullptr && !listed(m_selectedLanguage))
        return FailFile(wxString::Format(_("its index holds no names in %s, the language chosen"),
                                         LanguageLabel(*m_selectedLanguage)));
    for (size_t i = 0; m_loadedAllLanguages && i < m_languages->GetCount(); ++i) {
        const Language* language = m_languages->GetAt(i);
        if (language != nullptr && !listed(language))
            return FailFile(wxString::Format(_("its index holds no names in %s"), LanguageLabel(*language)));
    }
    return true;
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
            return FailFile(_("its index places a block outside the file"), BlockStep(*language));
        if (CompressedBodyReader::IsCompressed(file.GetDataVersion())) {
            CompressedBodyReader block(file);
            if (!ReadLanguageTables(block.Stream(), language))
                return FailFile(vex::ReadFailureReason(block.Stream(), &block), BlockStep(*language));
            if (!block.EndedCleanly())
                return FailFile(vex::UnfinishedBodyReason(block), BlockStep(*language));
        } else if (!ReadLanguageTables(file, language)) {
            return FailFile(vex::ReadFailureReason(file, nullptr), BlockStep(*language));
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
