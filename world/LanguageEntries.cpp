/*
 * Finds the selected language and provides the folded name search that records share.
 */
#include "world/LanguageEntries.h"

#include "core/DatabaseTables.h"
#include "core/FoldedText.h"
#include "core/TextFolding.h"

Language* GetCurrentLanguage()
{
    return DatabaseTables::Get()->GetSelectedLanguage();
}

bool NameContainsSearch(const wxString& name, const wxString& search)
{
    // Only the name is lower-cased here, as the search text arrives prepared.
    return StringContainsFolded(LowerCaseInvariant(name), search, false);
}

bool NameContainsSearch(const CompactString& name, const wxString& search)
{
    return CompactStringContainsFolded(name, search);
}
