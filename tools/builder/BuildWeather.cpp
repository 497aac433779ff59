/*
 * Creates one weather record for each name in a fixed list, with random overall levels and four
 * seasons. FillChances fills the three chance tables of each season.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/Database.h"
#include "world/Weather.h"

namespace {

// Spreads 100 per cent over the slots of a chance table, at random.
template <class Table> void FillChances(BuildContext& context, Table& table)
{
    // Each slot takes a random share of what is left and the last takes the rest, so the sum is
    // exactly 100. With three slots, draws of 60 and 25 leave 15 for the last. Once nothing is
    // left, the later slots get 0.
    int32_t left = 100;
    for (size_t slot = 0; slot + 1 < Table::kCount; ++slot) {
        const int32_t chance = context.Between(0, left);
        table.SetAt(slot, static_cast<int8_t>(chance));
        left -= chance;
    }
    table.SetAt(Table::kCount - 1, static_cast<int8_t>(left));
}

} // namespace

// Climate patterns, each with four seasons whose chances add up to 100.
bool BuildWeather(BuildContext& context)
{
    const wchar_t* const names[] = {L"Temperate", L"Maritime", L"Continental", L"Mediterranean",
                                    L"Subarctic", L"Tropical", L"Arid", L"Alpine"};
    for (const wchar_t* name : names) {
        Weather* weather = context.GetDatabase().CreateWeather();
        if (weather == nullptr)
            return false;
        weather->SetName(name);
        weather->SetWind(static_cast<int8_t>(context.Between(1, 5)));
        weather->SetPrecipitation(static_cast<int8_t>(context.Between(1, 5)));
        weather->SetTemperature(static_cast<int8_t>(context.Between(1, 5)));
        // Indexed by season, so it needs at least Weather::kSeasonCount entries, in ascending
        // order of day.
        const uint16_t startDays[] = {59, 151, 243, 334};
        for (size_t s = 0; s < Weather::kSeasonCount; ++s) {
            WeatherSeason& season = weather->GetSeason(s);
            season.SetStartDay(startDays[s]);
            FillChances(context, season.GetWind());
            FillChances(context, season.GetPrecipitation());
            FillChances(context, season.GetTemperature());
        }
    }
    return true;
}
