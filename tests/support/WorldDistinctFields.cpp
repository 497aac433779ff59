/*
 * Walks the world tables of a database and overwrites each record's fields with values worked out
 * from its row number, so that a panel reading the wrong field or the wrong row shows a value that
 * does not match. MakeWorldFieldsDistinct runs one pass per kind, and each pass goes through
 * ForEach, which hands over the record and its row. Lists inside a record are first filled up to
 * two entries, then every entry is written, those already there included. Links to other records
 * are picked by row plus an offset.
 */
#include "support/WorldDistinctFields.h"

#include "core/DBRecordArray.h"
#include "core/PropertiedArray.h"
#include "database/Database.h"
#include "people/Person.h"
#include "people/PersonTable.h"
#include "people/Relationship.h"
#include "support/TableRecords.h"
#include "world/Award.h"
#include "world/AwardHistory.h"
#include "world/AwardTable.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Competition.h"
#include "world/CompetitionHistory.h"
#include "world/CompetitionTable.h"
#include "world/Injury.h"
#include "world/InjuryTable.h"
#include "world/InternationalFriendly.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/Nation.h"
#include "world/NationLanguage.h"
#include "world/NationTable.h"
#include "world/NationWorldclassPlayer.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"
#include "world/StadiumTable.h"
#include "world/Team.h"
#include "world/TeamTable.h"
#include "world/Weather.h"
#include "world/WeatherTable.h"

#include <cstdint>

namespace {

// Calls each with every record of the table that is a T, and its row. A null table gives no calls,
// and a record of another class is passed over while its row still counts, so the number given is
// the place in the table and not a count of matches.
template <class T, class Each> void ForEach(const BaseDatabaseTable* table, Each each)
{
    for (uint32_t i = 0; table != nullptr && i < table->GetCount(); ++i)
        if (auto* record = dynamic_cast<T*>(table->GetRecord(static_cast<int32_t>(i))))
            each(*record, i);
}

void DistinctCities(Database& db)
{
    ForEach<City>(db.GetCityTable(), [](City& city, uint32_t i) {
        // The remainder keeps the value within its byte: 20 to 119, coming round again after 100
        // rows, so that row 105 gets the 25 of row 5.
        city.SetAttraction(static_cast<uint8_t>(20 + i % 100));
        city.SetAltitude(static_cast<int16_t>(300 + i));
        city.SetInhabitantsRange(static_cast<uint8_t>(1 + i % 10));
        // Quarters are exact in binary floating point, so these can be compared without rounding.
        // Row 3 gets 13.25 and -23.75, the sign telling the two coordinates apart.
        city.SetLatitude(10.25F + static_cast<float>(i % 50));
        city.SetLongitude(-20.75F - static_cast<float>(i % 50));
    });
}

void DistinctInjuries(Database& db)
{
    ForEach<Injury>(db.GetInjuryTable(), [](Injury& injury, uint32_t i) {
        injury.SetMinimumDays(static_cast<uint16_t>(200 + i));
        injury.SetExtraDays(static_cast<uint16_t>(300 + i));
        // The row is made an int before the subtraction to keep the arithmetic signed: row 7 gives
        // -17.
        injury.SetInactiveRatio(static_cast<int8_t>(-10 - static_cast<int>(i % 50)));
        // The three percentages keep to ranges that do not meet, 30 to 39, 50 to 59 and 70 to 79,
        // so that one shown in another's place is noticed on any row.
        injury.SetMatchInjuryPercentage(static_cast<uint8_t>(30 + i % 10));
        injury.SetGoalkeeperPercentage(static_cast<uint8_t>(50 + i % 10));
        injury.SetCentralDefenderPercentage(static_cast<uint8_t>(70 + i % 10));
        injury.SetOccurrenceRatio(2.5F + static_cast<float>(i % 50));
        // These codes cycle through short ranges that leave out zero. On row 8 the cause is 2, the
        // age rule 1, the common season 3, the seriousness 4 and the category 10.
        injury.SetCause(static_cast<uint8_t>(1 + i % 7));
        injury.SetAgeRule(static_cast<uint8_t>(1 + i % 2));
        injury.SetCommonSeason(static_cast<uint8_t>(1 + i % 3));
        injury.SetSeriousness(static_cast<uint8_t>(1 + i % 5));
        injury.SetCategory(static_cast<uint8_t>(2 + i % 10));
    });
}

void DistinctLanguages(Database& db)
{
    ForEach<Language>(db.GetLanguageTable(), [](Language& language, uint32_t i) {
        // The two values mirror each other, 5 to 44 and -5 to -44, so only the sign tells them
        // apart.
        language.SetInfluence(static_cast<int8_t>(5 + i % 40));
        language.SetDifficulty(static_cast<int8_t>(-5 - static_cast<int>(i % 40)));
    });
}

// National sources covering a nation each, so that the area is a record.
void DistinctMediaSources(Database& db)
{
    ForEach<MediaSource>(db.GetMediaSourceTable(), [&db](MediaSource& source, uint32_t i) {
        // Types run from 1 to 5 and periods from 7 to 11, so neither can pass for the other.
        source.SetType(static_cast<uint8_t>(1 + i % 5));
        source.SetPeriod(static_cast<uint8_t>(7 + i % 5));
        source.SetScope(MediaSource::kNationalScope);
        source.SetArea(RecordAt<Nation>(db.GetNationTable(), i + 3));
        source.SetUrl(wxString::Format("http://source%u.example/", i));
    });
}

void DistinctStadiums(Database& db)
{
    ForEach<Stadium>(db.GetStadiumTable(), [](Stadium& stadium, uint32_t i) {
        // The four capacities lie 10000 apart with the row added: row 7 gets 40007, 30007, 20007
        // and 10007. They stay apart across records as long as the table has no more than 10000
        // rows.
        stadium.SetCapacity(40000 + i);
        stadium.SetSeatingCapacity(30000 + i);
        stadium.SetExpansionCapacity(20000 + i);
        stadium.SetUsedCapacity(10000 + i);
        stadium.SetPitchLength(static_cast<uint16_t>(100 + i % 20));
        stadium.SetPitchWidth(static_cast<uint16_t>(60 + i % 20));
        stadium.SetDecay(static_cast<uint8_t>(140 + i % 50));
        DBRecordArray changes;
        stadium.GetChanges(changes);
        // Counts on from what the stadium already has: none gives two new changes, one gives one,
        // and two or more give none.
        for (size_t n = changes.GetCount(); n < 2; ++n)
            stadium.AddChange();
        // The array was filled before the changes were added, so it is emptied and filled again
        // for the loop below to reach the new ones.
        changes.Clear();
        stadium.GetChanges(changes);
        for (size_t n = 0; n < changes.GetCount(); ++n)
            if (auto* change = dynamic_cast<StadiumChange*>(changes.GetAt(n))) {
                // Row 7 gets 50007 for its first change and 50107 for its second, above the
                // stadium's own capacities.
                change->SetCapacity(static_cast<uint32_t>(50000 + 100 * n + i));
                change->SetChangeDate(ShortDate(static_cast<int16_t>(30 + n), static_cast<uint16_t>(2008 + n)));
            }
        // Build years run from 1950 to 1989, well before the changes' years, which start at 2008.
        stadium.SetBuildDate(ShortDate(static_cast<int16_t>(10 + i % 300), static_cast<uint16_t>(1950 + i % 40)));
    });
}

// Styles 1 to 13 and formations 24 to 27, so that any value above 13 and
// below 24 is none of theirs.
void DistinctNations(Database& db)
{
    ForEach<Nation>(db.GetNationTable(), [](Nation& nation, uint32_t i) {
        // The bound is inclusive, as kWidth is itself a style. Each style gets its own number plus
        // one, so style 4 holds 5.
        for (uint8_t style = 0; style <= TeamContainer::kWidth; ++style)
            nation.SetStyle(static_cast<TeamContainer::Style>(style), static_cast<int8_t>(1 + style));
        // The formations are the same for every nation: they differ from field to field, not from
        // row to row.
        nation.SetPreferredFormation(24);
        nation.SetSecondPreferredFormation(25);
        nation.SetDefensiveFormation(26);
        nation.SetAttackingFormation(27);
        nation.SetReputation(static_cast<uint16_t>(5000 + i));
        nation.SetLeagueStandard(static_cast<int8_t>(40 + i % 20));
        nation.SetEconomicFactor(static_cast<int8_t>(-3 - static_cast<int>(i % 20)));
        nation.SetYearsToGainNationality(static_cast<int8_t>(3 + i % 10));
        nation.SetStateOfDevelopment(1);
        nation.SetGameImportance(2);
        nation.SetFIFARankingPoints(static_cast<uint16_t>(1000 + i));
        // Seasons lie a whole point apart and rows half a point, so row 3 has 13.75 in season 2.
        // Within one nation no two seasons agree, though row 2 in season 0 equals row 0 in season
        // 1.
        for (size_t season = 0; season < 6; ++season)
            nation.SetUEFACoefficient(season, 10.25F + static_cast<float>(season) + static_cast<float>(i % 10) * 0.5F);
    });
}

// Every nation two languages, two famous players and two friendlies at
// least, each entry's values distinct from the other entries'.
void DistinctNationLists(Database& db)
{
    ForEach<Nation>(db.GetNationTable(), [&db](Nation& nation, uint32_t i) {
        // One array serves both lists, so it is cleared before every refill.
        PropertiedArray listed;
        nation.GetNationLanguages(listed);
        for (size_t n = listed.GetCount(); n < 2; ++n)
            nation.AddNationLanguage();
        listed.Clear();
        nation.GetNationLanguages(listed);
        for (size_t n = 0; n < listed.GetCount(); ++n) {
            auto* entry = dynamic_cast<NationLanguage*>(listed.Item(static_cast<int>(n)));
            // Entries of one nation ask for neighbouring rows, and the percentages go 20, 31, 42
            // and on.
            entry->SetLanguage(RecordAt<Language>(db.GetLanguageTable(), i + n));
            entry->SetPercentage(static_cast<int8_t>(20 + 11 * n));
        }
        listed.Clear();
        nation.GetWorldclassPlayers(listed);
        for (size_t n = listed.GetCount(); n < 2; ++n)
            nation.AddWorldclassPlayer();
        listed.Clear();
        nation.GetWorldclassPlayers(listed);
        for (size_t n = 0; n < listed.GetCount(); ++n) {
            auto* entry = dynamic_cast<NationWorldclassPlayer*>(listed.Item(static_cast<int>(n)));
            // Players are taken two rows apart: the nation on row 4 asks for people 4 and 6.
            entry->SetPlayer(RecordAt<Person>(db.GetPersonTable(), i + 2 * n));
            entry->SetHeight(static_cast<int8_t>(1 + n % 2));
            entry->SetPlayerType(static_cast<int16_t>(54 + n));
        }
        // The count is asked of the nation on every turn, so the loop ends only because
        // AddFriendly raises it.
        while (nation.GetFriendlyCount() < 2)
            nation.AddFriendly();
        for (size_t n = 0; n < nation.GetFriendlyCount(); ++n) {
            InternationalFriendly* friendly = nation.GetFriendlyAt(n);
            friendly->SetDate(ShortDate(static_cast<int16_t>(100 + n), static_cast<uint16_t>(2001 + n)));
            friendly->SetStadium(RecordAt<Stadium>(db.GetStadiumTable(), i + n));
        }
    });
}

// One relationship of each type a nation's panel shows (rival clubs 5,
// favourite people 1, disliked people 2), each target and level apart.
void DistinctNationRelationships(Database& db)
{
    ForEach<Nation>(db.GetNationTable(), [&db](Nation& nation, uint32_t i) {
        for (const uint8_t type : { uint8_t(5), uint8_t(1), uint8_t(2) }) {
            bool held = false;
            // A relationship of this type that is already there is kept with its own target and
            // level; only a missing type is added.
            for (uint8_t k = 0; k < nation.GetRelationshipCount(); ++k)
                held = held || nation.GetRelationshipAt(k)->GetType() == type;
            if (held)
                continue;
            auto* relationship = new Relationship;
            relationship->SetType(type);
            // Types 5, 1 and 2 give levels 53, 13 and 23.
            relationship->SetLevel(static_cast<int8_t>(10 * type + 3));
            // Club and person pointers have no common type of their own, so both sides are cast to
            // the base record. People are offset by the type, which keeps the favourite and the
            // disliked one on different rows.
            relationship->SetTarget(type == 5 ? static_cast<DatabaseRecord*>(RecordAt<Club>(db.GetClubTable(), i + 2))
                                              : static_cast<DatabaseRecord*>(RecordAt<Person>(db.GetPersonTable(), i + type)));
            // A nation that refuses the relationship has not taken it over, so it is deleted here.
            if (!nation.AddRelationship(relationship))
                delete relationship;
        }
    });
}

// Each competition two history lines or more, of distinct years and teams.
void DistinctCompetitions(Database& db)
{
    ForEach<Competition>(db.GetCompetitionTable(), [&db](Competition& competition, uint32_t i) {
        competition.SetReputation(static_cast<uint16_t>(3000 + i));
        competition.SetCompetitionLevel(static_cast<int8_t>(1 + i % 20));
        while (competition.GetHistoryCount() < 2)
            competition.AddHistory();
        for (size_t line = 0; line < competition.GetHistoryCount(); ++line) {
            CompetitionHistory* history = competition.GetHistoryAt(line);
            history->SetYear(static_cast<uint16_t>(1990 + line));
            for (int place = 0; place < 3; ++place)
                history->SetTeam(place, RecordAt<Team>(db.GetTeamTable(), i + 3 * line + static_cast<size_t>(place)));
        }
    });
}

// Each award two history lines or more: the first with people placed, the
// others with names kept without a person; values and clubs distinct.
void DistinctAwards(Database& db)
{
    ForEach<Award>(db.GetAwardTable(), [&db](Award& award, uint32_t i) {
        award.SetReputation(static_cast<uint16_t>(4000 + i));
        award.SetNationalReputation(static_cast<uint16_t>(2000 + i));
        award.SetWinnerHomeReputation(static_cast<uint8_t>(100 + i % 50));
        award.SetWinnerWorldReputation(static_cast<uint8_t>(50 + i % 50));
        while (award.GetHistoryCount() < 2)
            award.AddHistory();
        for (size_t line = 0; line < award.GetHistoryCount(); ++line) {
            AwardHistory* history = award.GetHistoryAt(line);
            history->SetYear(static_cast<uint16_t>(1995 + line));
            for (int place = 0; place < 3; ++place) {
                const size_t slot = i + 3 * line + static_cast<size_t>(place);
                // On later lines the person is set to null before the name is written, so a person
                // already placed there does not stay beside it.
                history->SetPlaced(place, line == 0 ? RecordAt<Person>(db.GetPersonTable(), slot) : nullptr);
                if (line != 0)
                    history->SetPlacedName(place, wxString::Format("Placed %zu of line %zu", slot, line));
                history->SetPlacedInfo(place, static_cast<int16_t>(10 + 7 * place + static_cast<int>(line)));
                // The club's row is one past the person's, so mixing up the two indexes shows.
                history->SetPlacedClub(place, RecordAt<Club>(db.GetClubTable(), slot + 1));
            }
        }
    });
}

// Every season's chances distinct from each other and from the other
// seasons', so that a page showing another season's band shows.
void DistinctWeather(Database& db)
{
    ForEach<Weather>(db.GetWeatherTable(), [](Weather& weather, uint32_t i) {
        weather.SetWind(static_cast<int8_t>(-3 - static_cast<int>(i % 20)));
        weather.SetPrecipitation(static_cast<int8_t>(30 + i % 20));
        weather.SetTemperature(static_cast<int8_t>(60 + i % 20));
        for (size_t s = 0; s < Weather::kSeasonCount; ++s) {
            WeatherSeason& season = weather.GetSeason(s);
            season.SetStartDay(static_cast<uint16_t>(20 + 90 * s + i % 10));
            // Each season has 24 values to itself, temperature from the base, precipitation from 7
            // above and wind from 12 above: season 1 starts them at 25, 32 and 37. They stay apart
            // while there are at most 7, 5 and 12 bands. The row plays no part, so all weathers
            // share these chances.
            const int base = static_cast<int>(1 + 24 * s);
            for (size_t band = 0; band < Temperature::kCount; ++band)
                season.GetTemperature().SetAt(band, static_cast<int8_t>(base + static_cast<int>(band)));
            for (size_t band = 0; band < Precipitation::kCount; ++band)
                season.GetPrecipitation().SetAt(band, static_cast<int8_t>(base + 7 + static_cast<int>(band)));
            for (size_t band = 0; band < Wind::kCount; ++band)
                season.GetWind().SetAt(band, static_cast<int8_t>(base + 12 + static_cast<int>(band)));
        }
    });
}

} // namespace

// No pass reads a field that another one sets, and the three nation passes write different parts
// of a nation.
void MakeWorldFieldsDistinct(Database& db)
{
    DistinctCities(db);
    DistinctInjuries(db);
    DistinctLanguages(db);
    DistinctMediaSources(db);
    DistinctStadiums(db);
    DistinctNations(db);
    DistinctNationLists(db);
    DistinctNationRelationships(db);
    DistinctCompetitions(db);
    DistinctAwards(db);
    DistinctWeather(db);
}
