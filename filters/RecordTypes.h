#ifndef VEX_FILTERS_RECORDTYPES_H
#define VEX_FILTERS_RECORDTYPES_H

#include <cstdint>

// The record type numbers the filters are for and offer records from.
namespace vex {
namespace recordtype {

constexpr int32_t kPerson = 3;
constexpr int32_t kClub = 4;
constexpr int32_t kNation = 6;
constexpr int32_t kContinent = 8;
constexpr int32_t kCity = 9;
constexpr int32_t kCompetition = 10;
constexpr int32_t kStadium = 11;
constexpr int32_t kWeather = 12;
constexpr int32_t kInjury = 13;
constexpr int32_t kMediaSource = 14;
constexpr int32_t kLanguage = 15;
constexpr int32_t kAward = 16;

} // namespace recordtype
} // namespace vex

#endif
