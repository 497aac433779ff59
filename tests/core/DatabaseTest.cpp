/*
 * Checks the flags a Database reports and what its resolvers answer when no record stands behind a
 * number. The first test works on the one object shared through Get, so it clears that object
 * before reading the flags and leaves it cleared. The other two build a Database of their own.
 */
#include "core/Database.h"
#include "core/LanguageIndexArray.h"
#include "people/PersonNameTable.h"
#include "people/PersonTable.h"
#include "world/CityTable.h"
#include "world/NationTable.h"
#include "world/TeamTable.h"

#include <gtest/gtest.h>

TEST(Database, GetAnswersOneObjectAndGetForChangeMarksIt)
{
    Database* database = Database::Get();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(Database::Get(), database);
    database->Clear();
    EXPECT_FALSE(database->IsModified());
    EXPECT_EQ(Database::GetForChange(), database);
    EXPECT_TRUE(database->IsModified());
    database->Clear();
    EXPECT_FALSE(database->IsModified());
    EXPECT_FALSE(database->IsLoaded());
    EXPECT_EQ(database->GetSelectedLanguage(), nullptr);
}

TEST(Database, ClearKeepsLoadOptions)
{
    Database database;
    database.SetLoadAllLanguages(true);
    database.SetLoadPlayingHistories(true);
    database.SetLoadNonPlayingHistories(true);
    database.Clear();
    EXPECT_TRUE(database.IsLoadAllLanguages());
    EXPECT_TRUE(database.IsLoadPlayingHistories());
    EXPECT_TRUE(database.IsLoadNonPlayingHistories());
}

TEST(Database, IndexResolversAnswerNullOutsideTheTable)
{
    Database database;
    // No city was added to this database, so 0 and 1 are out of range just as -1 and -7 are. The
    // resolver also ends the pending state, leaving a plain null reference.
    for (int32_t number : {-1, -7, 0, 1}) {
        RecordRef<City> slot;
        slot.SetPending(number);
        EXPECT_EQ(database.ResolveCityPointer(slot), nullptr) << number;
        EXPECT_FALSE(slot.IsPending());
        EXPECT_EQ(slot.Get(), nullptr);
    }
    RecordRef<Nation> byId;
    byId.SetPending(41);
    EXPECT_EQ(database.ResolveNationIDPointer(byId), nullptr);
}
