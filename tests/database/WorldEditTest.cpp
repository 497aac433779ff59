/*
 * Checks creating and deleting cities, stadiums, injuries, media sources and weathers through
 * Database, with no files loaded. The fixture registers two languages and switches on the loading
 * of all languages, which the creation of named records depends on. The tests make their own
 * records, link them with setters, delete one through the Database, then look at the table counts
 * and at the links left in the records that survive.
 */
#include "database/Database.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Injury.h"
#include "world/InjuryTable.h"
#include "world/Language.h"
#include "world/LanguageIndexArray.h"
#include "world/LanguageTable.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"
#include "world/Weather.h"
#include "world/WeatherTable.h"

#include <gtest/gtest.h>

namespace {

// A Database with two languages in its lang_db.dat index and an index
// entry whose language is unknown.
class WorldEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (Language** language : {&m_english, &m_danish}) {
            *language = new Language;
            ASSERT_TRUE((*language)->CreateNew());
            m_database.GetLanguageTable()->AddRecord(*language);
        }
        // The null entry makes three index entries for two languages, so a record that got one
        // name per entry would have three names where the tests expect two.
        for (Language* language : {m_english, static_cast<Language*>(nullptr), m_danish}) {
            LanguageIndex* entry = new LanguageIndex;
            entry->SetLanguage(language);
            ASSERT_TRUE(m_database.GetLanguageIndexArray()->Add(entry));
        }
        // Without this flag the Create calls for cities, stadiums, injuries and media sources
        // return null.
        m_database.SetLoadAllLanguages(true);
    }

    Database m_database;
    Language* m_english = nullptr;
    Language* m_danish = nullptr;
};

} // namespace

TEST_F(WorldEdit, NamedKindsAreCreatedOnlyWithAllLanguages)
{
    m_database.SetLoadAllLanguages(false);
    EXPECT_EQ(m_database.CreateCity(), nullptr);
    EXPECT_EQ(m_database.CreateStadium(), nullptr);
    EXPECT_EQ(m_database.CreateInjury(), nullptr);
    EXPECT_EQ(m_database.CreateMediaSource(), nullptr);
    // A refused creation must not leave a half-made record in the table either.
    EXPECT_EQ(m_database.GetCityTable()->GetCount(), 0u);
    // Weather is created while the flag is still off, so the refusal applies to the named kinds
    // and not to creation in general.
    Weather* weather = m_database.CreateWeather();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(m_database.GetWeatherTable()->FindByID(weather->GetUniqueID()), weather);

    m_database.SetLoadAllLanguages(true);
    City* city = m_database.CreateCity();
    Stadium* stadium = m_database.CreateStadium();
    Injury* injury = m_database.CreateInjury();
    MediaSource* source = m_database.CreateMediaSource();
    ASSERT_TRUE(city && stadium && injury && source);
    EXPECT_EQ(city->GetLanguageCount(), 2u);
    EXPECT_NE(city->FindLanguageEntry(m_danish), nullptr);
    EXPECT_EQ(stadium->GetLanguageCount(), 2u);
    EXPECT_EQ(injury->GetLanguageCount(), 2u);
    EXPECT_EQ(source->GetLanguageCount(), 2u);
    // The index a record stores is not its position: the new city is at position 0 of the table,
    // yet its own index is still -1.
    EXPECT_EQ(city->GetTableIndex(), -1);
    EXPECT_EQ(m_database.GetCityTable()->GetAt(0), city);
    EXPECT_EQ(m_database.GetStadiumTable()->FindByID(stadium->GetUniqueID()), stadium);
    EXPECT_EQ(injury->GetCategory(), 255);
    EXPECT_EQ(source->GetScope(), MediaSource::kWorldwideScope);
}

TEST_F(WorldEdit, DeletingWeatherClearsItFromEveryCity)
{
    Weather* weather = m_database.CreateWeather();
    Weather* other = m_database.CreateWeather();
    City* first = m_database.CreateCity();
    City* second = m_database.CreateCity();
    first->SetWeather(weather);
    second->SetWeather(other);
    m_database.DeleteWeather(weather);
    EXPECT_EQ(first->GetWeather(), nullptr);
    EXPECT_EQ(second->GetWeather(), other);
    EXPECT_EQ(m_database.GetWeatherTable()->GetCount(), 1u);
    // Null is accepted and removes nothing, so the count stays at 1.
    m_database.DeleteWeather(nullptr);
    EXPECT_EQ(m_database.GetWeatherTable()->GetCount(), 1u);
}

TEST_F(WorldEdit, DeletingACityClearsStadiumsAndMediaSources)
{
    City* city = m_database.CreateCity();
    Stadium* stadium = m_database.CreateStadium();
    stadium->SetCity(city);
    MediaSource* source = m_database.CreateMediaSource();
    source->SetScope(MediaSource::kLocalScope);
    source->SetArea(city);
    m_database.DeleteCity(city);
    // The stadium and the media source outlive the city; only their pointers to it are reset.
    EXPECT_EQ(stadium->GetCity(), nullptr);
    EXPECT_EQ(source->GetArea(), nullptr);
    EXPECT_EQ(m_database.GetCityTable()->GetCount(), 0u);
}

TEST_F(WorldEdit, DeletingAStadiumDeletesItsChangesAndClearsEveryLink)
{
    Stadium* deleted = m_database.CreateStadium();
    Stadium* other = m_database.CreateStadium();
    other->SetNearbyStadium(deleted);
    StadiumChangeTable* changes = m_database.GetStadiumChangeTable();
    // Each change goes both into the table and into the stadium's own list. With three in a row, a
    // deletion that skipped the record after each removal would leave one behind and fail the
    // count below.
    for (int i = 0; i < 3; ++i) {
        StadiumChange* change = new StadiumChange(deleted);
        changes->AddRecord(change);
        deleted->AttachChange(change);
    }
    // This change belongs to the other stadium and names the deleted one only as its new stadium,
    // so it must survive with that one link cleared.
    StadiumChange* otherCapacity = new StadiumChange(other);
    otherCapacity->SetNewStadium(deleted);
    changes->AddRecord(otherCapacity);
    other->AttachChange(otherCapacity);
    // In the table but attached to neither stadium here, so the deletion has to clear its links
    // without help from a stadium's list.
    StadiumChange* move = new StadiumChange(nullptr, deleted);
    move->SetAlternativeStadium(deleted);
    move->SetNewStadium(other);
    changes->AddRecord(move);

    m_database.DeleteStadium(deleted);
    EXPECT_EQ(m_database.GetStadiumTable()->GetCount(), 1u);
    EXPECT_EQ(other->GetNearbyStadium(), nullptr);
    // Five changes were added and the three attached to the deleted stadium go, which leaves 2.
    // This is an assertion because the lines below dereference the two survivors.
    ASSERT_EQ(changes->GetCount(), 2u);
    EXPECT_EQ(otherCapacity->GetNewStadium(), nullptr);
    EXPECT_EQ(otherCapacity->GetCurrentStadium(), other);
    EXPECT_EQ(move->GetCurrentStadium(), nullptr);
    EXPECT_EQ(move->GetAlternativeStadium(), nullptr);
    EXPECT_EQ(move->GetNewStadium(), other);
}

TEST_F(WorldEdit, DeletingAnInjuryRemovesIt)
{
    Injury* injury = m_database.CreateInjury();
    m_database.DeleteInjury(injury);
    EXPECT_EQ(m_database.GetInjuryTable()->GetCount(), 0u);
}
