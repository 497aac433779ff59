/*
 * Adds four languages, each with an index entry that points to it, and selects the first in the
 * table at the end. Steps that name things per language depend on this one.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/Database.h"
#include "world/Language.h"
#include "world/LanguageIndexArray.h"
#include "world/LanguageTable.h"

#include <iterator>

// The languages of the database, each with its block in lang_db.dat. The
// first has unique ID 8, the language a load falls back to.
bool BuildLanguages(BuildContext& context)
{
    const wchar_t* const names[] = {L"English", L"Dansk", L"Deutsch", L"Français"};
    Database& database = context.GetDatabase();
    int32_t id = 8;
    for (const wchar_t* name : names) {
        Language* language = new Language;
        if (!language->CreateNew()) {
            delete language;
            return false;
        }
        // Counts on from 8 in the order of the list, giving 8, 9, 10 and 11, so the order of the
        // names decides the IDs.
        language->SetUniqueID(id++);
        language->SetName(name);
        language->SetInfluence(static_cast<int8_t>(context.Between(-20, 100)));
        language->SetDifficulty(static_cast<int8_t>(context.Between(1, 20)));
        database.GetLanguageTable()->AddRecord(language);
        LanguageIndex* entry = new LanguageIndex;
        entry->SetLanguage(language);
        // If the array refuses the entry, it is deleted here; the language stays, being in the
        // table already.
        if (!database.GetLanguageIndexArray()->Add(entry)) {
            delete entry;
            return false;
        }
    }
    database.SetSelectedLanguage(database.GetLanguageTable()->GetAt(0));
    return true;
}
