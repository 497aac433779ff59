// Every control of the kinds of one section (city, continent, injury,
// language, media source, stage name) against its own field, and the media
// source's scope rule.
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "editor/controls/RecordPicker.h"
#include "panels/walk/WorldWalkFixture.h"
#include "people/StageName.h"
#include "people/StageNameTable.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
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
#include "world/Weather.h"
#include "world/WeatherTable.h"

#include <wx/combobox.h>

namespace {

namespace T = vex::RecordType;
namespace S = vex::Section;

// Adds nothing to the fixture; it gives the tests of these kinds a suite name of their own.
class SingleKindsWalkTest : public WorldWalkFixture
{
};

// A record of the table other than the one held.
template <class R> R* Other(const BaseDatabaseTable* table, const R* held)
{
    // Takes the first record in table order that is not the held one: with record 0 held the
    // result is record 1, otherwise record 0. A table with no record besides the held one gives
    // null.
    for (uint32_t i = 0; i < table->GetCount(); ++i)
        if (auto* record = dynamic_cast<R*>(table->GetRecord(static_cast<int32_t>(i))); record != held)
            return record;
    return nullptr;
}

// The first media source whose scope names a table to pick the area from.
MediaSource* SourceWithArea(const Database& db)
{
    // Accepts national sources whose area is set and passes over other scopes, even those with an
    // area. Callers can therefore enter another nation as the area without touching the scope. The
    // result is null when no source qualifies, which both callers assert against.
    const MediaSourceTable* table = db.GetMediaSourceTable();
    for (uint32_t i = 0; i < table->GetCount(); ++i) {
        auto* source = dynamic_cast<MediaSource*>(table->GetRecord(static_cast<int32_t>(i)));
        if (source != nullptr && source->GetScope() == MediaSource::kNationalScope && source->GetArea() != nullptr)
            return source;
    }
    return nullptr;
}

} // namespace

TEST_F(SingleKindsWalkTest, City)
{
    Database* db = Database::Get();
    City* city = At<City>(db->GetCityTable(), 1);
    ASSERT_NE(city, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kCity, S::kCityDetails);
    ASSERT_NE(panel, nullptr);
    // The three references are chosen against what the city holds now, so each is a real change.
    // Altitude and latitude are negative to cover the sign. Both coordinates, -33.5 and 151.25,
    // are exact in binary, so widening to double for the comparison adds no rounding difference.
    const std::vector<WalkRow<City>> rows = {
        { "Attraction", "attraction", &City::GetAttraction, 201 },
        { "Altitude", "altitude", &City::GetAltitude, -431 },
        { "InhabitantsRange", "inhabitants range", &City::GetInhabitantsRange, 12 },
        { "Latitude", "latitude", [](const City& c) { return static_cast<double>(c.GetLatitude()); }, -33.5 },
        { "Longitude", "longitude", [](const City& c) { return static_cast<double>(c.GetLongitude()); }, 151.25 },
        { "Nation", "nation", &City::GetNation, Other<Nation>(db->GetNationTable(), city->GetNation()) },
        { "Language", "language", &City::GetLanguage, Other<Language>(db->GetLanguageTable(), city->GetLanguage()) },
        { "Weather", "weather", &City::GetWeather, Other<Weather>(db->GetWeatherTable(), city->GetWeather()) },
    };
    // The comparison that follows reads the controls as they are, so the city must be on the panel
    // before it.
    panel->SetRecord(city);
    // The names come from the entry of the current language and not from the city itself. They are
    // compared as shown and are not among the rows that get edited.
    ExpectShown<City>(panel, *city,
        { { "Name", [](const City& c) { return WalkValue(c.GetCurrentLanguageEntry()->GetName()); } },
            { "CitizenDescription",
                [](const City& c) { return WalkValue(c.GetCurrentLanguageEntry()->GetCitizenDescription()); } } });
    // The city is both the record shown and the owner of the fields, so a plain record target is
    // enough.
    WalkControls(RecordTarget(panel, city), rows);
}

TEST_F(SingleKindsWalkTest, Continent)
{
    Continent* continent = At<Continent>(Database::Get()->GetContinentTable(), 1);
    ASSERT_NE(continent, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kContinent, S::kContinentDetails);
    ASSERT_NE(panel, nullptr);
    // The only row edited here. The value 612.5 has an exact binary form, so it can be compared
    // after the cast to double without a tolerance.
    const std::vector<WalkRow<Continent>> rows = {
        { "RegionalStrength", "regional strength",
            [](const Continent& c) { return static_cast<double>(c.GetRegionalStrength()); }, 612.5 },
    };
    panel->SetRecord(continent);
    using C = Continent;
    // Five texts of the current language entry, each tied to its own getter, so that two name
    // boxes showing each other's text are noticed when the texts differ.
    ExpectShown<C>(panel, *continent,
        { { "Name", [](const C& c) { return WalkValue(c.GetCurrentLanguageEntry()->GetName()); } },
            { "ThreeLetterName", [](const C& c) { return WalkValue(c.GetCurrentLanguageEntry()->GetThreeLetterName()); } },
            { "ContinentalityName",
                [](const C& c) { return WalkValue(c.GetCurrentLanguageEntry()->GetContinentalityName()); } },
            { "FederationName", [](const C& c) { return WalkValue(c.GetCurrentLanguageEntry()->GetFederationName()); } },
            { "ShortFederationName",
                [](const C& c) { return WalkValue(c.GetCurrentLanguageEntry()->GetShortFederationName()); } } });
    WalkControls(RecordTarget(panel, continent), rows);
}

// The category is stored as a byte whose 255 is "Any" (-1).
TEST_F(SingleKindsWalkTest, Injury)
{
    Injury* injury = At<Injury>(Database::Get()->GetInjuryTable(), 2);
    ASSERT_NE(injury, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kInjury, S::kInjuryDetails);
    ASSERT_NE(panel, nullptr);
    using I = Injury;
    // The rows are built from the injury before anything is edited. Flags are negated, and three
    // of the choices step aside when the first pick is already held: a seriousness of 5 enters 4,
    // any other enters 5. The category getter's 255 becomes -1 through the cast to int8_t, which
    // lets it be compared with the -1 entered.
    const std::vector<WalkRow<I>> rows = {
        { "MinimumDays", "minimum days", &I::GetMinimumDays, 4321 },
        { "ExtraDays", "extra days", &I::GetExtraDays, 1234 },
        { "InactiveRatio", "inactive ratio", &I::GetInactiveRatio, -77 },
        { "IsRecurring", "recurring", &I::IsRecurring, !injury->IsRecurring() },
        { "OccurenceRatio", "occurrence ratio", [](const I& i) { return static_cast<double>(i.GetOccurrenceRatio()); },
            123.5 },
        { "MatchInjuryPercentage", "match injury percentage", &I::GetMatchInjuryPercentage, 91 },
        { "Cause", "cause", &I::GetCause, 8, kMayBeAlike },
        { "AgeRule", "age rule", &I::GetAgeRule, injury->GetAgeRule() == 1 ? 2 : 1, kMayBeAlike },
        { "CommonSeason", "common season", &I::GetCommonSeason, injury->GetCommonSeason() == 3 ? 2 : 3, kMayBeAlike },
        { "IsContagious", "contagious", &I::IsContagious, !injury->IsContagious() },
        { "Seriousness", "seriousness", &I::GetSeriousness, injury->GetSeriousness() == 5 ? 4 : 5, kMayBeAlike },
        { "GoalkeeperPercentage", "goalkeeper percentage", &I::GetGoalkeeperPercentage, 87 },
        { "CentralDefenderPercentage", "central defender percentage", &I::GetCentralDefenderPercentage, 83 },
        { "IsTreatedByPhysio", "physio", &I::IsTreatedByPhysio, !injury->IsTreatedByPhysio() },
        { "IsTreatedBySpecialist", "specialist", &I::IsTreatedBySpecialist, !injury->IsTreatedBySpecialist() },
        { "IsTreatedWithInjection", "injection", &I::IsTreatedWithInjection, !injury->IsTreatedWithInjection() },
        { "IsTreatedWithIsolation", "isolation", &I::IsTreatedWithIsolation, !injury->IsTreatedWithIsolation() },
        { "Category", "category", [](const I& i) { return static_cast<int8_t>(i.GetCategory()); }, -1, kMayBeAlike },
    };
    // Shown before the walk, so the names are compared on an untouched record.
    panel->SetRecord(injury);
    ExpectShown<I>(panel, *injury,
        { { "Name", [](const I& i) { return WalkValue(i.GetCurrentLanguageEntry()->GetName()); } },
            { "SentenceName", [](const I& i) { return WalkValue(i.GetCurrentLanguageEntry()->GetSentenceName()); } } });
    WalkControls(RecordTarget(panel, injury), rows);
}

TEST_F(SingleKindsWalkTest, Language)
{
    Database* db = Database::Get();
    Language* language = At<Language>(db->GetLanguageTable(), 3);
    ASSERT_NE(language, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kLanguage, S::kLanguageDetails);
    ASSERT_NE(panel, nullptr);
    // Unlike the city's, the name here is read from the record itself through GetNameText, so it
    // can be an edited row with a text value. The influence of -61 covers a negative number.
    const std::vector<WalkRow<Language>> rows = {
        { "Name", "name", &Language::GetNameText, "Walked Tongue" },
        { "LanguageInfluence", "influence", &Language::GetInfluence, -61 },
        { "LanguageDifficulty", "difficulty", &Language::GetDifficulty, 47 },
        { "Nation", "nation", &Language::GetNation, At<Nation>(db->GetNationTable(), 9) },
    };
    // There is no SetRecord before this, because a walk target carries its own step for showing
    // the record. The other tests call it for the comparison of shown names that comes first.
    WalkControls(RecordTarget(panel, language), rows);
}

TEST_F(SingleKindsWalkTest, MediaSource)
{
    Database* db = Database::Get();
    MediaSource* source = SourceWithArea(*db);
    ASSERT_NE(source, nullptr) << "no national media source with an area";
    DatabaseRecordPanel* panel = PanelOf(T::kMediaSource, S::kMediaSourceDetails);
    ASSERT_NE(panel, nullptr);
    // Nation 0, unless the source already has it as its area, in which case nation 1. The source
    // found is national, so a nation is the right kind of record for its area picker.
    Nation* other = At<Nation>(db->GetNationTable(), 0) == source->GetArea() ? At<Nation>(db->GetNationTable(), 1)
                                                                              : At<Nation>(db->GetNationTable(), 0);
    // The type also avoids the value held: 9 becomes 8, anything else becomes 9. The area row
    // relies on the scope staying national throughout the walk.
    const std::vector<WalkRow<MediaSource>> rows = {
        { "Url", "web address", &MediaSource::GetUrl, "http://walked.example/" },
        { "Type", "type", &MediaSource::GetType, source->GetType() == 9 ? 8 : 9 },
        { "Period", "period", &MediaSource::GetPeriod, 13 },
        { "Area", "area", &MediaSource::GetArea, other },
    };
    panel->SetRecord(source);
    using M = MediaSource;
    // The scope is only compared as shown. Entering another one would clear the area and change
    // what the picker offers, which would upset the area row; the next test covers that.
    ExpectShown<M>(panel, *source,
        { { "ShortName", [](const M& m) { return WalkValue(m.GetCurrentLanguageEntry()->GetShortName()); } },
            { "LongName", [](const M& m) { return WalkValue(m.GetCurrentLanguageEntry()->GetLongName()); } },
            { "Scope", [](const M& m) { return WalkValue(m.GetScope()); } } });
    WalkControls(RecordTarget(panel, source), rows);
}

// Another scope clears the area and points the picker at the scope's table
// (none for a worldwide source, whose picker is disabled); choosing the
// scope stored changes nothing and is no edit.
TEST_F(SingleKindsWalkTest, MediaSourceScopeRefreshesTheArea)
{
    Database* db = Database::Get();
    MediaSource* source = SourceWithArea(*db);
    ASSERT_NE(source, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kMediaSource, S::kMediaSourceDetails);
    ASSERT_NE(panel, nullptr);
    // The panel is loaded once, and the steps below build on each other without a reload. What the
    // area picker shows after a scope change must therefore come from the edit itself.
    panel->SetRecord(source);
    wxWindow* scope = FindNamed(panel, "Scope");
    // The general window type is enough to enter a scope, but the picker's search table is
    // examined later, hence the cast.
    auto* area = dynamic_cast<RecordPicker*>(FindNamed(panel, "Area"));
    ASSERT_NE(scope, nullptr);
    ASSERT_NE(area, nullptr);
    // Kept from before the first edit, to prove afterwards that the area is the very same record.
    DatabaseRecord* held = source->GetArea();
    ASSERT_NE(held, nullptr);

    // This step must come first: once a real edit has been made the database counts as modified,
    // and the check that nothing was edited could no longer hold.
    ASSERT_TRUE(EnterValue(scope, WalkValue(static_cast<uint8_t>(MediaSource::kNationalScope))));
    EXPECT_EQ(source->GetArea(), held) << "the scope stored, chosen again, changed the area";
    EXPECT_FALSE(db->IsModified()) << "the scope stored, chosen again, is no edit";

    // The first real change. It is checked on both sides, the stored scope and area as well as the
    // state of the picker.
    ASSERT_TRUE(EnterValue(scope, WalkValue(static_cast<uint8_t>(MediaSource::kWorldwideScope))));
    EXPECT_EQ(source->GetScope(), MediaSource::kWorldwideScope);
    EXPECT_EQ(source->GetArea(), nullptr) << "another scope keeps the area";
    EXPECT_TRUE(db->IsModified());
    EXPECT_FALSE(area->IsEnabled()) << "a worldwide source has no area to pick";
    // The picker must be empty too, or it would go on showing the old nation although the field is
    // cleared.
    EXPECT_EQ(ShownValue(area, WalkValue::kRecord), WalkValue::NoRecord());

    // Starting from the worldwide scope, this shows that a disabled picker becomes usable again
    // and moves to another table, still with nothing chosen.
    ASSERT_TRUE(EnterValue(scope, WalkValue(static_cast<uint8_t>(MediaSource::kLocalScope))));
    EXPECT_TRUE(area->IsEnabled()) << "a local source's city is picked";
    EXPECT_EQ(area->GetSearch().GetTable(), db->GetCityTable()) << "a local source's area is a city";
    EXPECT_EQ(ShownValue(area, WalkValue::kRecord), WalkValue::NoRecord());
    // Choosing a city through the same picker proves that the new table is really in use and that
    // the area field, which held a nation at the start, now takes a city.
    City* city = At<City>(db->GetCityTable(), 2);
    ASSERT_TRUE(EnterValue(area, WalkValue(city)));
    EXPECT_EQ(source->GetArea(), city);
}

TEST_F(SingleKindsWalkTest, StageName)
{
    // One record suffices, and the first is taken. The assertion tells an empty fixture table
    // apart from a fault in the panel.
    StageName* name = At<StageName>(Database::Get()->GetStageNameTable(), 0);
    ASSERT_NE(name, nullptr) << "the fixture has no stage name";
    DatabaseRecordPanel* panel = PanelOf(T::kStageName, S::kStageNameDetails);
    ASSERT_NE(panel, nullptr);
    panel->SetRecord(name);
    // Three texts of the current language entry, compared as shown. No control is edited in this
    // test, so there is no walk after it.
    ExpectShown<StageName>(panel, *name,
        { { "Name", [](const StageName& s) { return WalkValue(s.GetCurrentLanguageEntry()->GetName()); } },
            { "ShortName", [](const StageName& s) { return WalkValue(s.GetCurrentLanguageEntry()->GetShortName()); } },
            { "PluralName",
                [](const StageName& s) { return WalkValue(s.GetCurrentLanguageEntry()->GetPluralName()); } } });
}
