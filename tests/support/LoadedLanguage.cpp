/*
 * Makes a new language, adds it to the language table, lists it through an index entry, and then
 * turns on the loading of all languages.
 */
#include "support/LoadedLanguage.h"

#include "database/Database.h"
#include "world/Language.h"
#include "world/LanguageIndex.h"
#include "world/LanguageIndexArray.h"
#include "world/LanguageTable.h"

Language* AddLoadedLanguage(Database& db)
{
    auto* language = new Language;
    if (!language->CreateNew()) {
        delete language;
        return nullptr;
    }
    db.GetLanguageTable()->AddRecord(language);
    auto* entry = new LanguageIndex;
    entry->SetLanguage(language);
    if (!db.GetLanguageIndexArray()->Add(entry)) {
        // Only the entry is deleted here: the language is already in the table.
        delete entry;
        return nullptr;
    }
    db.SetLoadAllLanguages(true);
    return language;
}
