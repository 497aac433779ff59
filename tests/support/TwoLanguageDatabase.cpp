/*
 * Builds the fixture's two languages in the one shared database, each a table record with an index
 * entry, and empties that database again afterwards.
 */
#include "support/TwoLanguageDatabase.h"

#include "database/Database.h"
#include "world/Language.h"
#include "world/LanguageIndex.h"
#include "world/LanguageIndexArray.h"
#include "world/LanguageTable.h"

void TwoLanguageDatabase::SetUp()
{
    m_database = Database::Get();
    m_database->Clear();
    for (Language** language : { &m_english, &m_danish }) {
        *language = new Language;
        ASSERT_TRUE((*language)->CreateNew());
        m_database->GetLanguageTable()->AddRecord(*language);
        auto* entry = new LanguageIndex;
        entry->SetLanguage(*language);
        ASSERT_TRUE(m_database->GetLanguageIndexArray()->Add(entry));
    }
    m_database->SetSelectedLanguage(m_english);
    m_database->SetLoadAllLanguages(true);
}

void TwoLanguageDatabase::TearDown()
{
    // The selection goes first, so that it never points at a language the clear has taken away.
    m_database->SetSelectedLanguage(nullptr);
    m_database->SetLoadAllLanguages(false);
    m_database->Clear();
}
