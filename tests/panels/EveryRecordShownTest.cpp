#include "panels/PanelTestSupport.h"
#include "panels/RecordWalk.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "database/Database.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "gui/GuiTestHelpers.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"

#include <wx/app.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A database of every kind and every person type, small enough to show in
// full under the sanitizers.
class EveryRecordShownTest : public LoadedControlFixture<60, 4301>
{
protected:
    void SetUp() override
    {
        LoadedControlFixture::SetUp();
        RecordPanelCache::Get().Clear();
    }
    void TearDown() override
    {
        if (m_main != nullptr)
            m_main->Destroy();
        FlushEvents();
        RecordPanelCache::Get().Clear();
        LoadedControlFixture::TearDown();
    }

    MainFrame* m_main = nullptr;
};

} // namespace

// Every record of every kind, those loaded and those just made, shown in
// every section of it that has a panel, through the main window as a user
// reaches it: each panel takes the record, is drawn, and changes nothing.
TEST_F(EveryRecordShownTest, EveryRecordShowsInEverySectionWithAPanelAndChangesNothing)
{
    Database* db = Database::Get();
    const std::vector<DatabaseRecord*> made = AddNewRecords(*db);
    for (const DatabaseRecord* record : made)
        ASSERT_NE(record, nullptr) << "a Create operation failed";
    const std::set<DatabaseRecord*> isNew(made.begin(), made.end());
    std::set<uint8_t> loadedTypes;
    for (DatabaseRecord* record : RecordsOf(db->GetPersonTable()))
        if (const auto* person = dynamic_cast<const ActualPerson*>(record); person != nullptr && !isNew.count(record))
            loadedTypes.insert(person->GetPersonType());
    EXPECT_EQ(loadedTypes.size(), 4u) << "the built database lacks a person type";

    m_main = new MainFrame;
    m_main->Show();
    FlushEvents();
    std::map<int, size_t> shown;
    for (BaseDatabaseTable* table : db->GetRecordTables()) {
        for (DatabaseRecord* record : WalkingOrder(table, made)) {
            for (uint32_t section : OwnSections(record)) {
                if (!HasPanel(record->GetRecordType(), section))
                    continue;
                SCOPED_TRACE(DescribeShown(record, section));
                m_main->ShowRecord(record, section);
                ASSERT_EQ(m_main->GetCurrentRecord(), record);
                ASSERT_EQ(m_main->GetSectionPanel()->GetCurrentPanel()->GetRecord(), record);
                m_main->Update();
                wxTheApp->ProcessPendingEvents();
                ASSERT_FALSE(db->IsModified());
                ++shown[record->GetRecordType()];
            }
        }
    }
    FlushEvents();
    EXPECT_FALSE(db->IsModified());
    EXPECT_FALSE(shown.empty());
    for (const auto& [type, count] : shown)
        RecordProperty("shown_type_" + std::to_string(type), static_cast<int>(count));
}
