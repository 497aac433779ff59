/*
 * Prepares the database that the field tests read and picks suitable records from it. Before each
 * test the built folder is loaded into a new Database, the fields are overwritten with values that
 * differ from one another, and one club is filled in completely. The two Distinct functions then
 * search the tables for records that have the links a test needs, and set further values on them.
 * They change the loaded records themselves, which is why the database is thrown away after each
 * test.
 */
#include "DistinctRecords.h"

#include "core/DBRecordArray.h"
#include "database/Database.h"
#include "people/ActualPerson.h"
#include "people/NonPlayer.h"
#include "people/NonPlayingData.h"
#include "people/PersonData.h"
#include "people/PersonTable.h"
#include "people/Player.h"
#include "people/PlayingData.h"
#include "support/ClubFields.h"
#include "support/DistinctFields.h"
#include "support/WorldDistinctFields.h"
#include "world/Award.h"
#include "world/AwardTable.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"
#include "world/Continent.h"
#include "world/ContinentTable.h"
#include "world/Injury.h"
#include "world/InjuryTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/Stadium.h"
#include "world/StadiumTable.h"

void DistinctRecords::SetUp()
{
    // Drops whatever an earlier suite left, so that the load starts from an empty database.
    Database::Destroy();
    // These are fatal assertions, and a fatal failure in SetUp keeps GoogleTest from running the
    // test body.
    ASSERT_NE(s_folder, nullptr);
    ASSERT_TRUE(LoadEverything(Db(), s_folder->Path())) << "the built folder did not load";
    // Loading comes first because the distinct values are written over the loaded records.
    MakeFieldsDistinct(Db());
    MakeWorldFieldsDistinct(Db());
    m_club = FillWalkedClub(Db());
    ASSERT_NE(m_club, nullptr) << "no club with a team";
}

void DistinctRecords::TearDown()
{
    Database::Destroy();
}

Database& DistinctRecords::Db() const
{
    return *Database::Get();
}

ActualPerson* DistinctRecords::DistinctPerson()
{
    // The parts are required because the code below writes to them without another check. The
    // nation, contracted nation and second nation must differ so that a rule reading the wrong one
    // gets a different record.
    ActualPerson* person = First<ActualPerson>(Db().GetPersonTable(), [](const ActualPerson& candidate) {
        // Exactly one second nation is wanted; the count is tested before GetAt(0), so an empty
        // list is not read.
        DBRecordArray second;
        candidate.GetSecondNations(second);
        return candidate.GetPersonType() == ActualPerson::kPlayerNonPlayer && candidate.GetPlayer() != nullptr &&
               candidate.GetPlayer()->GetExistingPlayingData() != nullptr && candidate.GetNonPlayer() != nullptr &&
               candidate.GetNonPlayer()->GetExistingNonPlayingData() != nullptr &&
               candidate.GetPersonData() != nullptr && candidate.GetContractedClub() != nullptr &&
               candidate.GetNation() != nullptr && candidate.GetContractedNation() != nullptr &&
               candidate.GetContractedNation() != candidate.GetNation() && second.GetCount() == 1 &&
               second.GetAt(0) != candidate.GetNation() && second.GetAt(0) != candidate.GetContractedNation();
    });
    // The function returns a value, so it cannot use ASSERT, which returns nothing; the caller has
    // to check for null.
    EXPECT_NE(person, nullptr) << "the fixture has no such person";
    if (person == nullptr)
        return nullptr;
    // Ratings far from the person's other numbers and from each other:
    // playing ones from -41 down, staff ones from -1 down, the personal
    // ones from 101 up.
    PlayingData* playing = person->GetPlayer()->GetExistingPlayingData();
    // Byte 0 gets -41, byte 1 gets -42, and so on down.
    for (size_t i = 0; i < PlayingData::kByteCount; ++i)
        playing->SetByte(i, -41 - static_cast<int>(i));
    NonPlayingData* staff = person->GetNonPlayer()->GetExistingNonPlayingData();
    // Byte 0 gets -1, byte 1 gets -2. The run stays clear of the playing ratings for up to 40
    // bytes, the fortieth getting -40.
    for (size_t i = 0; i < NonPlayingData::kByteCount; ++i)
        staff->SetByte(i, -1 - static_cast<int>(i));
    // Attribute 0 gets 101 and attribute 3 gets 104.
    for (int i = 0; i < PersonData::kAttributeCount; ++i)
        person->GetPersonData()->SetAttribute(static_cast<PersonData::Attribute>(i), 101 + i);
    return person;
}

DistinctRecords::World DistinctRecords::DistinctWorld()
{
    World world;
    // The first nation with a stadium, a capital and a continent, so that rules on those links
    // have a record to find.
    world.nation = First<Nation>(Db().GetNationTable(), [](const Nation& candidate) {
        return candidate.GetStadium() != nullptr && candidate.GetCapitalCity() != nullptr &&
               candidate.GetContinent() != nullptr;
    });
    EXPECT_NE(world.nation, nullptr);
    // EXPECT does not stop the function, hence the check before the nation is written to. The
    // caller looks for failures before using the result.
    if (world.nation != nullptr) {
        // The styles apart from the other ratings, one membership flag set.
        for (int style = 0; style < static_cast<int>(TeamContainer::kStyleCount); ++style)
            world.nation->SetStyle(static_cast<TeamContainer::Style>(style), static_cast<int8_t>(-41 - style));
        world.nation->SetFIFAFullMember(true);
    }
    world.city = First<City>(Db().GetCityTable(), [](const City& candidate) {
        return candidate.GetNation() != nullptr && candidate.GetLanguage() != nullptr &&
               candidate.GetWeather() != nullptr;
    });
    EXPECT_NE(world.city, nullptr);
    // Taken by position and not searched for, so its links are set here to records known to exist.
    world.competition = At<Competition>(Db().GetCompetitionTable(), 0);
    world.competition->SetNation(At<Nation>(Db().GetNationTable(), 1));
    world.competition->SetContinent(At<Continent>(Db().GetContinentTable(), 1));
    // The nation is reached through the city, so the city is tested for null first.
    world.stadium = First<Stadium>(Db().GetStadiumTable(), [](const Stadium& candidate) {
        return candidate.GetOwnerClub() != nullptr && candidate.GetCity() != nullptr &&
               candidate.GetCity()->GetNation() != nullptr && candidate.GetNearbyStadium() != nullptr;
    });
    EXPECT_NE(world.stadium, nullptr);
    world.injury = At<Injury>(Db().GetInjuryTable(), 0);
    world.source = At<MediaSource>(Db().GetMediaSourceTable(), 0);
    world.language =
        First<Language>(Db().GetLanguageTable(), [](const Language& candidate) { return candidate.GetNation() != nullptr; });
    EXPECT_NE(world.language, nullptr);
    world.award = At<Award>(Db().GetAwardTable(), 0);
    // Uses index 2 where the competition above used 1, which gives the award links of its own.
    world.award->SetNation(At<Nation>(Db().GetNationTable(), 2));
    world.award->SetContinent(At<Continent>(Db().GetContinentTable(), 2));
    world.award->SetCompetition(At<Competition>(Db().GetCompetitionTable(), 2));
    return world;
}
