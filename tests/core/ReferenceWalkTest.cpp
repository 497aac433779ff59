// The reference walks of the records (VisitReferences) against what the
// records write and against the builder's folder: a reference a record
// writes that its walk leaves out would let a deleted record be saved
// through a stale pointer, and a field the builder never sets is a field
// no round trip or delete sweep ever tries.
#include "core/BaseDatabaseTable.h"
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/CommonNameLink.h"
#include "people/CommonNameLinkTable.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/Person.h"
#include "people/PersonLanguageLink.h"
#include "people/PersonLanguageTable.h"
#include "people/PersonTable.h"
#include "people/PlayingHistoryEntry.h"
#include "world/ClubLink.h"
#include "world/ClubLinkTable.h"

#include "support/BuiltFolder.h"
#include "support/DatabaseReferences.h"
#include "support/ReferenceCount.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

namespace {

class ReferenceWalk : public BuiltFolderSuite<3000, 53>
{
};

TEST_F(ReferenceWalk, EveryWalkNamesWhatItsWriteWrites)
{
    Database db;
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    std::set<std::string> mismatched;
    for (const BaseDatabaseTable* table : db.GetRecordTables()) {
        for (uint32_t i = 0; i < table->GetCount(); ++i) {
            DatabaseRecord* record = table->GetRecord(static_cast<int32_t>(i));
            if (!WalkMatchesWrite(*record))
                mismatched.insert(typeid(*record).name());
        }
    }
    auto links = [&](const auto& list) {
        for (size_t i = 0; i < list.GetCount(); ++i) {
            if (!WalkMatchesWrite(*list.GetAt(i)))
                mismatched.insert(typeid(*list.GetAt(i)).name());
        }
    };
    links(*db.GetClubLinkTable());
    links(*db.GetPersonLanguageTable());
    links(*db.GetCommonNameLinkTable());
    // History lines are written to the history files, not by their person.
    const PersonTable& people = *db.GetPersonTable();
    for (uint32_t i = 0; i < people.GetCount(); ++i) {
        const ActualPerson* person = people.GetAt(static_cast<int32_t>(i))->AsActualPerson();
        for (size_t l = 0; person != nullptr && l < person->GetPlayingHistoryCount(); ++l) {
            if (!WalkMatchesWrite(*person->GetPlayingHistoryEntryAt(l)))
                mismatched.insert("PlayingHistoryEntry");
        }
        for (size_t l = 0; person != nullptr && l < person->GetNonPlayingHistoryCount(); ++l) {
            if (!WalkMatchesWrite(*person->GetNonPlayingHistoryEntryAt(l)))
                mismatched.insert("NonPlayingHistoryEntry");
        }
    }
    EXPECT_TRUE(mismatched.empty()) << ::testing::PrintToString(mismatched);
}

// The builder fills every table and sets every field the walks name, held
// lists included, in some record.
TEST_F(ReferenceWalk, TheBuiltFolderSetsEveryReferenceField)
{
    Database db;
    ASSERT_TRUE(LoadEverything(db, s_folder->Path()));
    ASSERT_GE(db.GetPersonTable()->GetCount(), 3000u);
    for (const BaseDatabaseTable* table : db.GetRecordTables())
        EXPECT_GT(table->GetCount(), 0u) << typeid(*table).name();
    EXPECT_GT(db.GetClubLinkTable()->GetCount(), 0u);
    EXPECT_GT(db.GetPersonLanguageTable()->GetCount(), 0u);
    EXPECT_GT(db.GetCommonNameLinkTable()->GetCount(), 0u);

    const DatabaseReferences refs(db);
    std::set<std::string> neverSet;
    for (const std::string& field : refs.GetFieldsSeen()) {
        if (refs.GetFieldsSet().count(field) == 0)
            neverSet.insert(field);
    }
    EXPECT_TRUE(neverSet.empty()) << ::testing::PrintToString(neverSet);
}

} // namespace
