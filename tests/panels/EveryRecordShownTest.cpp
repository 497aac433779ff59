#include "panels/MainWindowFixture.h"
#include "panels/PanelTestSupport.h"
#include "panels/RecordWalk.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/frame/MainFrame.h"
#include "gui/GuiTestHelpers.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class EveryRecordShownTest : public MainWindowFixture
{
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

    OpenMainWindow();
    std::map<int, size_t> shown;
    for (BaseDatabaseTable* table : db->GetRecordTables()) {
        ShowEverySection(WalkingOrder(table, made), [&](DatabaseRecord* record, uint32_t, DatabaseRecordPanel* panel) {
            ASSERT_EQ(m_main->GetCurrentRecord(), record);
            ASSERT_EQ(panel->GetRecord(), record);
            ASSERT_FALSE(db->IsModified());
            ++shown[record->GetRecordType()];
        });
        ASSERT_FALSE(HasFatalFailure());
    }
    FlushEvents();
    EXPECT_FALSE(db->IsModified());
    EXPECT_FALSE(shown.empty());
    for (const auto& [type, count] : shown)
        RecordProperty("shown_type_" + std::to_string(type), static_cast<int>(count));
}
