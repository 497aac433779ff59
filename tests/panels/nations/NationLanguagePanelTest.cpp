/*
 * Tests the panel that edits the languages of a nation and their percentages. User actions are
 * sent as the controls' own events, after which the nation's entries, the list rows and the
 * database's modified flag are checked. The nation is the fixture's m_nation, which starts without
 * languages, so entries and rows can be checked by exact number; only the languages picked come
 * from the Database.
 */
#include "panels/nations/NationListPanelFixture.h"

#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/Nation.h"
#include "world/NationLanguage.h"

namespace {

class NationLanguagePanelTest : public NationListPanelFixture
{
protected:
    void SetUp() override
    {
        NationListPanelFixture::SetUp();
        MakeListPanel(vex::Section::kNationLanguages, "Languages", "AddLanguage", "DeleteLanguage");
        m_language = Find<RecordPicker>("Language");
        m_percentage = Find<EditorSpinCtrl>("Percentage");
        ASSERT_TRUE(m_language != nullptr && m_percentage != nullptr);
    }

    // Reads the entries from the nation and not from the list control, so a test can tell what is
    // stored from what is shown. Comparing the result with a vector of pointers checks the order
    // and the identity of the entries together.
    static std::vector<NationLanguage*> EntriesOf(const Nation& nation)
    {
        PropertiedArray rows;
        nation.GetNationLanguages(rows);
        return ItemsOf<NationLanguage>(rows);
    }

    bool SetPercentage(int value)
    {
        // The control is set first so that it and the event carry the same value.
        m_percentage->SetValue(value);
        return SendControlEvent(m_percentage, EditorSpinChanged, value);
    }

    // Nothing selected: "DeleteLanguage" and the details disabled, the
    // picker empty and the percentage 0.
    void ExpectNoneSelected() const
    {
        EXPECT_EQ(m_list->GetSelectedObject(), nullptr);
        EXPECT_FALSE(m_delete->IsThisEnabled());
        EXPECT_FALSE(m_language->IsThisEnabled());
        EXPECT_FALSE(m_percentage->IsThisEnabled());
        EXPECT_EQ(m_language->GetRecord(), nullptr);
        // Checked through the text: without an entry the control is blank, while a new entry gives
        // it the value 0.
        EXPECT_EQ(m_percentage->GetTextValue(), wxString());
    }

    RecordPicker* m_language = nullptr;
    EditorSpinCtrl* m_percentage = nullptr;
};

} // namespace

// A nation without languages lists none. Each new entry (no language, 0 %)
// is selected with its details enabled and listed after the others; the
// same language may be spoken twice and the shares need not add up to 100;
// the rows show what was picked. The Delete key and the button delete the
// selected entry without asking, leaving nothing selected. Every change
// marks the database modified.
TEST_F(NationLanguagePanelTest, EntriesAreAddedEditedAndDeletedInTheNationsOrder)
{
    Database* db = Database::Get();
    const std::vector<DatabaseRecord*> languages = RecordsOf(db->GetLanguageTable());
    // One language is enough, since both entries pick the same one.
    ASSERT_GE(languages.size(), 1u);
    Nation& nation = m_nation;
    db->SetModified(false);
    m_listPanel->SetRecord(&nation);
    EXPECT_EQ(m_list->GetItemCount(), 0);
    ExpectNoneSelected();
    EXPECT_FALSE(db->IsModified());

    NationLanguage* first = Add<NationLanguage>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(first->GetLanguage(), nullptr);
    EXPECT_EQ(first->GetPercentage(), 0);
    EXPECT_TRUE(m_delete->IsThisEnabled());
    EXPECT_TRUE(m_language->IsThisEnabled());
    EXPECT_TRUE(m_percentage->IsThisEnabled());
    EXPECT_EQ(m_language->GetRecord(), nullptr);
    EXPECT_EQ(m_percentage->GetValue(), 0);
    EXPECT_TRUE(Activate().empty()) << "an entry without a language shows nothing";

    auto* spoken = dynamic_cast<Language*>(languages[0]);
    db->SetModified(false);
    EXPECT_TRUE(Pick(m_language, spoken));
    EXPECT_TRUE(db->IsModified());
    db->SetModified(false);
    EXPECT_TRUE(SetPercentage(70));
    EXPECT_TRUE(db->IsModified());
    // Adding selects the new entry, so the next pick and percentage go to it, and the first entry
    // must keep its language and its 70.
    NationLanguage* second = Add<NationLanguage>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Pick(m_language, spoken));
    EXPECT_TRUE(SetPercentage(60));

    EXPECT_EQ(EntriesOf(nation), (std::vector<NationLanguage*> { first, second }));
    EXPECT_EQ(first->GetLanguage(), spoken);
    EXPECT_EQ(second->GetLanguage(), spoken);
    // 70 + 60 = 130: neither share is cut down to keep the sum within 100.
    EXPECT_EQ(first->GetPercentage() + second->GetPercentage(), 130);
    ASSERT_EQ(m_list->GetItemCount(), 2);
    EXPECT_EQ(m_list->GetObject(0), first);
    EXPECT_EQ(m_list->GetItemText(0, 1), wxS("70"));
    EXPECT_EQ(m_list->GetItemText(1, 1), wxS("60"));
    // The same language must give the same text in both rows; the name itself is not fixed here.
    EXPECT_EQ(m_list->GetItemText(1, 0), m_list->GetItemText(0, 0));
    EXPECT_EQ(Activate(), (std::vector<DatabaseRecord*> { spoken }));

    // Selecting the first entry brings its 70 back into the control. It is then the one deleted,
    // although it was not added last, and the second must remain.
    m_list->SelectObject(first);
    EXPECT_EQ(m_percentage->GetValue(), 70);
    db->SetModified(false);
    EXPECT_TRUE(SendControlEvent(m_list, PropertiedListDelete));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(EntriesOf(nation), (std::vector<NationLanguage*> { second }));
    EXPECT_EQ(m_list->GetItemCount(), 1);
    ExpectNoneSelected();

    db->SetModified(false);
    // The deletion above left no selection, so this press must neither remove the remaining entry
    // nor mark the database.
    SendCommand(m_delete, wxEVT_BUTTON);
    EXPECT_EQ(EntriesOf(nation).size(), 1u) << "nothing is selected";
    EXPECT_FALSE(db->IsModified());
    m_list->SelectObject(second);
    EXPECT_TRUE(SendCommand(m_delete, wxEVT_BUTTON));
    EXPECT_TRUE(EntriesOf(nation).empty());
    EXPECT_EQ(m_list->GetItemCount(), 0);
    ExpectNoneSelected();
}
