#ifndef VEX_CORE_RECORDTYPES_H
#define VEX_CORE_RECORDTYPES_H

// The record type numbers: what DatabaseRecord::GetRecordType answers, what
// a table's traits carry, and the key of the editor's panel factories.
// Records of kinds the editor never shows (link records, sub-records)
// answer kNone.
namespace vex::RecordType {

constexpr int kNone = 0;
constexpr int kSearch = 1;
constexpr int kEditor = 2;
constexpr int kPerson = 3;
constexpr int kClub = 4;
constexpr int kTeam = 5;
constexpr int kNation = 6;
constexpr int kNationalTeam = 7;
constexpr int kContinent = 8;
constexpr int kCity = 9;
constexpr int kCompetition = 10;
constexpr int kStadium = 11;
constexpr int kWeather = 12;
constexpr int kInjury = 13;
constexpr int kMediaSource = 14;
constexpr int kLanguage = 15;
constexpr int kAward = 16;
constexpr int kStageName = 17;
constexpr int kRegion = 18;
constexpr int kLocalRegion = 19;

} // namespace vex::RecordType

#endif
