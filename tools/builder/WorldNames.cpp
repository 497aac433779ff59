/*
 * Supplies the builder's names: it reads the languages from the database's index, marks a base
 * name per language, and joins random syllables into place names.
 */
#include "tools/builder/WorldNames.h"

#include "tools/builder/BuildContext.h"

#include "database/Database.h"
#include "world/LanguageIndexArray.h"

#include <iterator>

namespace worldnames {

namespace {

const char* const kMarks[] = {"", " (da)", " (de)", " (fr)"};
const wchar_t* const kSyllables[] = {L"Al", L"bor", L"Kø", L"ven", L"ham", L"Ré", L"sund", L"mar", L"Lis",
                                     L"ton", L"Ber", L"gen", L"Mü", L"ster", L"Ga", L"lé"};

} // namespace

size_t GetLanguageCount(const BuildContext& context)
{
    return context.GetDatabase().GetLanguageIndexArray()->GetCount();
}

Language* GetLanguageAt(const BuildContext& context, size_t index)
{
    // An index entry that is null answers a null language, so callers must check.
    const LanguageIndex* entry = context.GetDatabase().GetLanguageIndexArray()->GetAt(index);
    return entry != nullptr ? entry->GetLanguage() : nullptr;
}

wxString InLanguage(const wxString& base, size_t languageIndex)
{
    // The marks repeat after four languages: index 4 gets the empty one again, index 5 " (da)".
    return base + kMarks[languageIndex % std::size(kMarks)];
}

wxString PlaceName(BuildContext& context)
{
    const int32_t last = static_cast<int32_t>(std::size(kSyllables)) - 1;
    wxString name;
    const int32_t parts = context.Between(2, 3);
    for (int32_t i = 0; i < parts; ++i) {
        wxString syllable = kSyllables[context.Between(0, last)];
        // Only the first syllable keeps a capital: "Al", "Kø", "ton" give "Alkøton".
        name += i == 0 ? syllable.Capitalize() : syllable.Lower();
    }
    return name;
}

} // namespace worldnames
