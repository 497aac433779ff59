/*
 * Checks how Database creates and deletes awards. Creating needs all languages loaded and gives
 * the award one entry for each language in the index; deleting removes the award together with its
 * histories. Each test gets a newly built database, so awards made in one are not seen in the
 * other.
 */
#include "database/Database.h"
#include "world/Award.h"
#include "world/AwardHistory.h"
#include "world/AwardHistoryTable.h"
#include "world/AwardTable.h"
#include "world/Language.h"
#include "world/LanguageIndexArray.h"
#include "world/LanguageTable.h"

#include <gtest/gtest.h>

namespace {

// A database with two languages in its lang_db.dat index and an index
// entry without a language.
class AwardEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // CreateAward returns null without this.
        m_db.SetLoadAllLanguages(true);
        for (int i = 0; i < 2; ++i) {
            auto* language = new Language;
            language->SetUniqueID(8 + i);
            m_db.GetLanguageTable()->AddRecord(language);
            auto* entry = new LanguageIndex;
            entry->SetLanguage(language);
            m_db.GetLanguageIndexArray()->Add(entry);
        }
        // This third entry has no language, which is why a new award has two language entries and
        // not three.
        m_db.GetLanguageIndexArray()->Add(new LanguageIndex);
    }

    Database m_db;
};

} // namespace

TEST_F(AwardEdit, CreateNeedsAllLanguagesAndGivesAnEntryForEach)
{
    m_db.SetLoadAllLanguages(false);
    EXPECT_EQ(m_db.CreateAward(), nullptr);
    EXPECT_EQ(m_db.GetAwardTable()->GetCount(), 0u);

    m_db.SetLoadAllLanguages(true);
    // Read before the call, because creating the award uses up this number.
    const int64_t next = DatabaseRecord::GetNextUniqueID();
    Award* award = m_db.CreateAward();
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->GetUniqueID(), next);
    // The award is already in the table and found by its ID, yet its table index is still -1.
    EXPECT_EQ(award->GetTableIndex(), -1);
    EXPECT_EQ(m_db.GetAwardTable()->FindByID(award->GetUniqueID()), award);
    ASSERT_EQ(award->GetLanguageCount(), 2u);
    EXPECT_EQ(award->GetLanguageAt(1)->GetLanguage(), m_db.GetLanguageTable()->GetAt(1));
    EXPECT_TRUE(award->GetLanguageAt(0)->GetName().empty());
    EXPECT_EQ(award->GetVoting(), 1);
    EXPECT_EQ(award->GetAwardType(), -1);
}

TEST_F(AwardEdit, DeleteTakesTheAwardsHistoriesAlongAndNothingElse)
{
    Award* kept = m_db.CreateAward();
    Award* doomed = m_db.CreateAward();
    ASSERT_NE(doomed, nullptr);
    // The kept award's history lies between the two doomed ones, so the deletion has to remove the
    // first and third records without skipping or losing the one in the middle.
    for (Award* award : {doomed, kept, doomed}) {
        auto* history = new AwardHistory(award);
        m_db.GetAwardHistoryTable()->AddRecord(history);
        // A history is registered twice, in the database's table and with its award, and the
        // checks at the end look at both places.
        award->AttachHistory(history);
    }
    // Null is accepted by both calls and deletes nothing.
    m_db.DeleteRecord(nullptr);
    m_db.DeleteAward(nullptr);
    m_db.DeleteAward(doomed);
    ASSERT_EQ(m_db.GetAwardTable()->GetCount(), 1u);
    EXPECT_EQ(m_db.GetAwardTable()->GetAt(0), kept);
    ASSERT_EQ(m_db.GetAwardHistoryTable()->GetCount(), 1u);
    EXPECT_EQ(m_db.GetAwardHistoryTable()->GetAt(0)->GetAward(), kept);
    EXPECT_EQ(kept->GetHistoryCount(), 1u);
}
