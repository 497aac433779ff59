/*
 * Checks which records the database announces to its delete observer, and in what order. The
 * fixture installs an observer on the shared database that stores each announced pointer, and the
 * tests create records, delete them and compare the list. Pointers in the list are only compared
 * after a deletion, not followed.
 */
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/RetiredPerson.h"
#include "support/LoadedLanguage.h"
#include "world/Award.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Injury.h"
#include "world/MediaSource.h"
#include "world/Stadium.h"
#include "world/Team.h"
#include "world/Weather.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class DeleteObserver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_database = Database::Get();
        m_database->Clear();
        // If this fails, the test body is skipped, but TearDown still runs and cleans up.
        ASSERT_NE(AddLoadedLanguage(*m_database), nullptr);
        // Each record is announced while a table still holds it, and only once.
        m_database->SetDeleteObserver([this](DatabaseRecord* record) {
            EXPECT_TRUE(record->IsInTable());
            m_announced.push_back(record);
        });
    }
    void TearDown() override
    {
        // The observer captures this fixture, so it must go before the fixture is destroyed, and
        // before Clear removes the remaining records.
        m_database->SetDeleteObserver(nullptr);
        // Clear keeps the load options, so this one is reset separately.
        m_database->SetLoadAllLanguages(false);
        m_database->Clear();
    }

    Database* m_database = nullptr;
    std::vector<DatabaseRecord*> m_announced;
};

} // namespace

TEST_F(DeleteObserver, AClubIsAnnouncedBeforeEachOfItsTeams)
{
    Club* club = m_database->CreateClub();
    ASSERT_NE(club, nullptr);
    Team* main = club->GetMainTeam();
    Team* reserves = m_database->CreateTeamForClub(club);
    Team* third = m_database->CreateTeamForClub(club);
    ASSERT_NE(third, nullptr);

    m_database->DeleteRecord(club);

    // The club comes first and then its teams, the last created one leading and the main team at
    // the end.
    EXPECT_EQ(m_announced, (std::vector<DatabaseRecord*>{club, third, reserves, main}));
}

TEST_F(DeleteObserver, EveryOtherDeletableKindAnnouncesItselfAlone)
{
    Club* club = m_database->CreateClub();
    // Functions and not ready records, so that each record is created just before its own
    // deletion. The club exists from the start because a team needs one.
    const std::vector<std::function<DatabaseRecord*()>> makers = {
        [&] { return m_database->CreateTeamForClub(club); },
        [&] { return m_database->CreatePerson(); },
        [&] { return m_database->CreateRetiredPerson(); },
        [&] { return m_database->CreateCity(); },
        [&] { return m_database->CreateStadium(); },
        [&] { return m_database->CreateWeather(); },
        [&] { return m_database->CreateInjury(); },
        [&] { return m_database->CreateMediaSource(); },
        [&] { return m_database->CreateAward(); },
    };
    for (const auto& make : makers) {
        DatabaseRecord* record = make();
        ASSERT_NE(record, nullptr);
        // Read before the deletion, since the record must not be used afterwards.
        const int type = record->GetRecordType();
        m_announced.clear();
        m_database->DeleteRecord(record);
        EXPECT_EQ(m_announced, std::vector<DatabaseRecord*>{record}) << "record type " << type;
    }
}

TEST_F(DeleteObserver, AnObserverTakenAwayHearsNothingMore)
{
    Club* club = m_database->CreateClub();
    m_database->SetDeleteObserver(nullptr);
    m_database->DeleteRecord(club);
    EXPECT_TRUE(m_announced.empty());
    // The deletion itself still happens; only the announcement is gone.
    EXPECT_EQ(m_database->GetClubTable()->GetCount(), 0u);
}
