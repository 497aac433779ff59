// Every control of the stadium's details and of the weather with its four
// season pages against its own field.
#include "core/DBRecordArray.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "editor/search/BasePropertiedListCtrl.h"
#include "panels/walk/WorldWalkFixture.h"
#include "panels/weather/WeatherPanel.h"
#include "panels/weather/WeatherSeasonPanel.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Stadium.h"
#include "world/StadiumChange.h"
#include "world/StadiumTable.h"
#include "world/Weather.h"
#include "world/WeatherTable.h"

namespace {

namespace T = vex::RecordType;
namespace S = vex::Section;

// Adds nothing to WorldWalkFixture and only gives these tests a suite name of their own. The
// inherited set-up makes the world records' fields distinct and then clears the database's
// modified flag, so each test starts from values that can be told apart.
class StadiumWeatherWalkTest : public WorldWalkFixture
{
};

// One band of a season's chances.
template <class Table, size_t Slot> WalkValue Band(const WeatherSeason& season)
{
    // The table type picks the getter at compile time, and a type other than the first two falls
    // through to the wind. Table and slot are template arguments, so each instantiation is a plain
    // function taking a season. Its address fits the same row column as a member getter such as
    // GetStartDay.
    if constexpr (std::is_same_v<Table, Temperature>)
        return season.GetTemperature().GetAt(Slot);
    else if constexpr (std::is_same_v<Table, Precipitation>)
        return season.GetPrecipitation().GetAt(Slot);
    else
        return season.GetWind().GetAt(Slot);
}

// The rows of one season page; each value entered is the stored one moved
// past every other season's values, so none is alike another field's.
std::vector<WalkRow<WeatherSeason>> SeasonRows()
{
    using W = WeatherSeason;
    // The seventeen chances run from -101 down to -117 without a gap: seven temperatures to -107,
    // five precipitations to -112 and five winds to -117. They all fit a signed byte, whose lowest
    // value is -128. A new row needs a number not used here, or a control wired to the wrong band
    // could pass unnoticed.
    return {
        { "StartDay", "start day", &W::GetStartDay, 333 },
        { "FreezingSpinCtrl", "freezing", &Band<Temperature, Temperature::kFreezing>, -101 },
        { "ColdSpinCtrl", "cold", &Band<Temperature, Temperature::kCold>, -102 },
        { "MildSpinCtrl", "mild", &Band<Temperature, Temperature::kMild>, -103 },
        { "FineSpinCtrl", "fine", &Band<Temperature, Temperature::kFine>, -104 },
        { "WarmSpinCtrl", "warm", &Band<Temperature, Temperature::kWarm>, -105 },
        { "HotSpinCtrl", "hot", &Band<Temperature, Temperature::kHot>, -106 },
        { "VeryHotSpinCtrl", "very hot", &Band<Temperature, Temperature::kVeryHot>, -107 },
        { "DrySpinCtrl", "dry", &Band<Precipitation, Precipitation::kDry>, -108 },
        { "WetSpinCtrl", "wet", &Band<Precipitation, Precipitation::kWet>, -109 },
        { "DrizzleSpinCtrl", "drizzle", &Band<Precipitation, Precipitation::kDrizzle>, -110 },
        { "ShowerSpinCtrl", "shower", &Band<Precipitation, Precipitation::kShower>, -111 },
        { "DownPourSpinCtrl", "downpour", &Band<Precipitation, Precipitation::kDownpour>, -112 },
        { "CalmSpinCtrl", "calm", &Band<Wind, Wind::kCalm>, -113 },
        { "BreezySpinCtrl", "breezy", &Band<Wind, Wind::kBreezy>, -114 },
        { "GustySpinCtrl", "gusty", &Band<Wind, Wind::kGusty>, -115 },
        { "StrongSpinCtrl", "strong", &Band<Wind, Wind::kStrong>, -116 },
        { "GaleSpinCtrl", "gale", &Band<Wind, Wind::kGale>, -117 },
    };
}

// The text a total label is expected to show. The doubled signs print one percent sign each, so
// 109 gives "109 % / 100 %". The right-hand 100 is fixed text and does not depend on the sum.
wxString Total(int total) { return wxString::Format("%d %% / 100 %%", total); }

} // namespace

// Walks the stadium's own fields in its details section. The name is checked apart from the rows,
// because its control only shows the name of the current language and takes no entry.
TEST_F(StadiumWeatherWalkTest, StadiumDetails)
{
    Database* db = Database::Get();
    // The stadium walked is the one at index 1, and the nearby stadium entered below is the one at
    // index 3, so the record is never made its own neighbour.
    Stadium* stadium = At<Stadium>(db->GetStadiumTable(), 1);
    ASSERT_NE(stadium, nullptr);
    DatabaseRecordPanel* panel = PanelOf(T::kStadium, S::kStadiumDetails);
    ASSERT_NE(panel, nullptr);
    using St = Stadium;
    // Fixed values differ from row to row: the four capacities 87001, 86002, 85003 and 84004
    // differ in their last digit too, so a control writing to its neighbour's field shows up.
    // Where a field has few possible values, the entry is worked out from the stored one so that
    // it is a change: pitch type 1 becomes 2, and anything else becomes 1. Such small codes can
    // equal another field's, which is why those rows carry kMayBeAlike. Flags are entered as the
    // opposite of what they hold.
    const std::vector<WalkRow<St>> rows = {
        { "City", "city", &St::GetCity, At<City>(db->GetCityTable(), 6) },
        { "StadiumOwner", "owner", &St::GetOwnerClub, At<Club>(db->GetClubTable(), 5) },
        { "NearByStadium", "nearby stadium", &St::GetNearbyStadium, At<Stadium>(db->GetStadiumTable(), 3) },
        { "StadiumBuildDate", "build date", &St::GetBuildDate, Day(123, 1931) },
        { "StadiumCapacity", "capacity", &St::GetCapacity, 87001 },
        { "StadiumSeatingCapacity", "seating capacity", &St::GetSeatingCapacity, 86002 },
        { "StadiumExpansionCapacity", "expansion capacity", &St::GetExpansionCapacity, 85003 },
        { "StadiumUsedCapacity", "used capacity", &St::GetUsedCapacity, 84004 },
        { "PitchType", "pitch type", &St::GetPitchType, stadium->GetPitchType() == 1 ? 2 : 1, kMayBeAlike },
        { "PitchLength", "pitch length", &St::GetPitchLength, 131 },
        { "PitchWidth", "pitch width", &St::GetPitchWidth, 79 },
        { "IsCovered", "covered", &St::IsCovered, !stadium->IsCovered() },
        { "HasUndersoilHeating", "undersoil heating", &St::HasUndersoilHeating, !stadium->HasUndersoilHeating() },
        { "StadiumState", "state", &St::GetState, stadium->GetState() == 5 ? 4 : 5, kMayBeAlike },
        { "StadiumDecay", "decay", &St::GetDecay, 211 },
        { "UsedByNationalTeam", "used by the national team", &St::GetUsedByNationalTeam,
            stadium->GetUsedByNationalTeam() == 4 ? 3 : 4, kMayBeAlike },
        { "UsedByNationalU21Team", "used by the national under-21 team", &St::GetUsedByNationalU21Team,
            stadium->GetUsedByNationalU21Team() == 4 ? 3 : 4, kMayBeAlike },
        { "IsStadiumExtinct", "extinct", &St::IsExtinct, !stadium->IsExtinct() },
    };
    // The record has to be set before ExpectShown, which only reads the controls. WalkControls
    // needs no such call, since its target carries a function that shows the record.
    panel->SetRecord(stadium);
    ExpectShown<St>(
        panel, *stadium, { { "Name", [](const St& s) { return WalkValue(s.GetCurrentLanguageEntry()->GetName()); } } });
    WalkControls(RecordTarget(panel, stadium), rows);
}

// Walks the weather's own four fields first, then each season page with the same set of rows.
TEST_F(StadiumWeatherWalkTest, WeatherAndEverySeason)
{
    Weather* weather = At<Weather>(Database::Get()->GetWeatherTable(), 1);
    ASSERT_NE(weather, nullptr);
    // PanelOf is cast to the concrete panel because GetSeasonPage is needed below. The assertion
    // stops the test if the section holds some other panel.
    auto* panel = dynamic_cast<WeatherPanel*>(PanelOf(T::kWeather, S::kWeatherDetails));
    ASSERT_NE(panel, nullptr);
    // Wind, precipitation and temperature here are single values of the weather itself, separate
    // from the bands of the same names inside each season.
    const std::vector<WalkRow<Weather>> rows = {
        { "Name", "name", &Weather::GetNameText, "Walked Weather" },
        { "Wind", "wind", &Weather::GetWind, -90 },
        { "Precipitation", "precipitation", &Weather::GetPrecipitation, 91 },
        { "Temperature", "temperature", &Weather::GetTemperature, 92 },
    };
    WalkControls(RecordTarget<Weather>(panel, weather), rows);

    // The target is built by hand because RecordTarget expects one record to be both shown and
    // edited. Here the controls are searched on the page and the fields read from the season,
    // while the panel can only be given the whole weather. The image covers the whole weather too,
    // so it takes in the other seasons as well as the one being edited.
    for (size_t s = 0; s < Weather::kSeasonCount; ++s) {
        SCOPED_TRACE(wxString::Format("season %zu", s).utf8_string());
        WeatherSeasonPanel* page = panel->GetSeasonPage(s);
        ASSERT_NE(page, nullptr);
        WalkTarget<WeatherSeason> target;
        target.window = page;
        target.subject = [weather, s] { return &weather->GetSeason(s); };
        target.show = [panel, weather] { panel->SetRecord(weather); };
        target.image = [weather] { return ImageOf(*weather); };
        WalkControls(target, SeasonRows());
    }
}

// A chance typed on a page shows that page's total of its table again; the
// other tables' totals and the other pages' stay.
TEST_F(StadiumWeatherWalkTest, AChanceShowsItsTotalAgain)
{
    Weather* weather = At<Weather>(Database::Get()->GetWeatherTable(), 2);
    ASSERT_NE(weather, nullptr);
    auto* panel = dynamic_cast<WeatherPanel*>(PanelOf(T::kWeather, S::kWeatherDetails));
    ASSERT_NE(panel, nullptr);
    panel->SetRecord(weather);
    // One chance control, the label of its total and the way to add up its table. The lambdas
    // below capture nothing, so they convert to the plain function pointer.
    struct Case
    {
        const char* control;
        const char* total;
        int (*sum)(const WeatherSeason&);
    };
    const Case cases[] = {
        { "ColdSpinCtrl", "TemperatureTotal", [](const WeatherSeason& w) -> int { return w.GetTemperature().GetTotal(); } },
        { "ShowerSpinCtrl", "PrecipitationTotal",
            [](const WeatherSeason& w) -> int { return w.GetPrecipitation().GetTotal(); } },
        { "GustySpinCtrl", "WindTotal", [](const WeatherSeason& w) -> int { return w.GetWind().GetTotal(); } },
    };
    // Every season is tried with one chance from each of the three tables. The entries stay in the
    // record, so a later case starts from what the earlier ones left.
    for (size_t s = 0; s < Weather::kSeasonCount; ++s)
        for (const Case& c : cases) {
            SCOPED_TRACE(wxString::Format("season %zu, %s", s, c.control).utf8_string());
            WeatherSeasonPanel* page = panel->GetSeasonPage(s);
            ASSERT_NE(page, nullptr);
            // A reference, so that the sum taken after the entry reads the changed season and not
            // a copy made before it.
            const WeatherSeason& season = weather->GetSeason(s);
            const int before = c.sum(season);
            ASSERT_EQ(ShownValue(FindNamed(page, c.total), WalkValue::kText), WalkValue(Total(before)));
            const int64_t old = ShownValue(FindNamed(page, c.control), WalkValue::kNumber).GetNumber();
            // The entry is relative to what the control shows, so it is a change whatever the
            // fixture stored. If a table added up to 100, entering the old chance plus 9 must make
            // both the stored sum and the label 109.
            ASSERT_TRUE(EnterValue(FindNamed(page, c.control), WalkValue(static_cast<int>(old + 9))));
            EXPECT_EQ(c.sum(season), before + 9);
            EXPECT_EQ(ShownValue(FindNamed(page, c.total), WalkValue::kText), WalkValue(Total(before + 9)))
                << "the total was not shown again";
            // The next season stands for the other pages, and the remainder wraps the last one
            // round to season 0. Its label is compared with the sum of its own stored chances, so
            // a total written to the wrong page would be noticed.
            const size_t other = (s + 1) % Weather::kSeasonCount;
            EXPECT_EQ(ShownValue(FindNamed(panel->GetSeasonPage(other), c.total), WalkValue::kText),
                WalkValue(Total(c.sum(weather->GetSeason(other)))));
        }
}

// Every capacity change of a stadium, selected in its list.
TEST_F(StadiumWeatherWalkTest, StadiumCapacityChanges)
{
    Stadium* stadium = At<Stadium>(Database::Get()->GetStadiumTable(), 1);
    ASSERT_NE(stadium, nullptr);
    DBRecordArray changes;
    stadium->GetChanges(changes);
    // With a single change the list selection would prove nothing, as there would be no other
    // change to show by mistake.
    ASSERT_GE(changes.GetCount(), 2U) << "the fixture gives the stadium two changes";
    DatabaseRecordPanel* panel = PanelOf(T::kStadium, S::kStadiumCapacityChanges);
    ASSERT_NE(panel, nullptr);
    for (size_t i = 0; i < changes.GetCount(); ++i) {
        SCOPED_TRACE(wxString::Format("change %zu", i).utf8_string());
        auto* change = dynamic_cast<StadiumChange*>(changes.GetAt(i));
        ASSERT_NE(change, nullptr);
        WalkTarget<StadiumChange> target;
        target.window = panel;
        target.subject = [change] { return change; };
        // The order matters: the stadium is set first so that the list has its changes, and only
        // then can one be selected. An ASSERT inside a lambda returns from the lambda alone, which
        // is also why the lambda must return nothing.
        target.show = [panel, stadium, change] {
            panel->SetRecord(stadium);
            auto* list = dynamic_cast<BasePropertiedListCtrl*>(FindNamed(panel, "ChangeList"));
            ASSERT_NE(list, nullptr);
            list->SelectObject(change);
        };
        target.image = [change] { return ImageOf(*change); };
        // The index is added to both values, so the first change gets 65001 and day 150, the
        // second 65002 and day 151. An entry that lands in the wrong change therefore differs from
        // what that change was given.
        WalkControls(target,
            std::vector<WalkRow<StadiumChange>> {
                { "Capacity", "capacity", &StadiumChange::GetCapacity, 65001 + static_cast<int>(i) },
                { "Date", "change date", &StadiumChange::GetChangeDate, Day(150 + static_cast<int>(i), 2011) },
            });
    }
}
