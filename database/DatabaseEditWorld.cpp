/*
 * Deletes and creates cities, stadiums, weather and injuries, and creates media sources, whose
 * deletion DeleteRecord handles itself. A deletion ignores null, announces the record while the
 * tables still hold it, clears the references and only then takes the record out of its own table.
 * Creation returns the new record already in its table, or nullptr, so callers must check the
 * result.
 */
#include "database/Database.h"
#include "database/DatabaseCreate.h"
#include "people/PersonTable.h"
#include "people/StartingInjuryTable.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/ClubTable.h"
#include "world/CompetitionHistoryTable.h"
#include "world/Injury.h"
#include "world/InjuryTable.h"
#include "world/InternationalFriendlyTable.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/NationTable.h"
#include "world/Stadium.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"
#include "world/TeamTable.h"
#include "world/Weather.h"
#include "world/WeatherTable.h"

// Deleting and creating the world records without teams of their own:
// cities, stadiums, weather, injuries and media sources. Each deletion first
// makes every table that can refer to the record let go of it.

void Database::DeleteCity(City* city)
{
    if (city == nullptr)
        return;
    AnnounceDelete(city);
    m_people->RemoveCity(city);
    // A media source's area can be a club as well as a city; DeleteClub makes the same call for a
    // club.
    m_mediaSources->RemoveArea(city);
    m_nations->RemoveCity(city);
    m_stadiums->RemoveCity(city);
    m_cities->RemoveRecord(city);
}

void Database::DeleteStadium(Stadium* stadium)
{
    if (stadium == nullptr)
        return;
    AnnounceDelete(stadium);
    stadium->DeleteAllChanges(*m_stadiumChanges);
    m_clubs->RemoveStadium(stadium);
    m_nations->RemoveStadium(stadium);
    m_competitionHistories->RemoveStadium(stadium);
    m_internationalFriendlies->RemoveStadium(stadium);
    // Clears references to this stadium held in the stadium table; the stadium's own entry stays
    // until RemoveRecord below.
    m_stadiums->RemoveStadium(stadium);
    m_stadiumChanges->RemoveStadium(stadium);
    m_teams->RemoveStadium(stadium);
    m_people->RemoveStadium(stadium);
    m_stadiums->RemoveRecord(stadium);
}

void Database::DeleteWeather(Weather* weather)
{
    if (weather == nullptr)
        return;
    AnnounceDelete(weather);
    m_cities->RemoveWeather(weather);
    m_weather->RemoveRecord(weather);
}

void Database::DeleteInjury(Injury* injury)
{
    if (injury == nullptr)
        return;
    AnnounceDelete(injury);
    m_startingInjuries->RemoveInjury(injury);
    m_injuries->RemoveRecord(injury);
}

City* Database::CreateCity()
{
    // Passing true makes this return nullptr before anything is allocated unless
    // m_loadAllLanguages is set. Otherwise the city gets one AddLanguage call per usable index
    // entry: with three entries, one lacking a language, it gets two.
    return CreateAndAddRecord(*m_cities, true);
}

Stadium* Database::CreateStadium()
{
    return CreateAndAddRecord(*m_stadiums, true);
}

Injury* Database::CreateInjury()
{
    return CreateAndAddRecord(*m_injuries, true);
}

MediaSource* Database::CreateMediaSource()
{
    return CreateAndAddRecord(*m_mediaSources, true);
}

// Weather has no per-language names, so it can be made whatever languages
// are loaded.
Weather* Database::CreateWeather()
{
    Weather* weather = new Weather;
    // AddRecord waits for CreateNew to succeed, since a weather added earlier and then deleted
    // here would leave m_weather with a dangling pointer.
    if (!weather->CreateNew()) {
        delete weather;
        return nullptr;
    }
    m_weather->AddRecord(weather);
    return weather;
}
