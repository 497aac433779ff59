/*
 * Builds the 32-bit constants that identify editor sections and record pictures, each from a
 * four-character text when the code is compiled. The two namespaces hold separate sets, and no
 * value occurs twice in either. A section code travels from a record to the editor and is also the
 * key by which FindSectionInfo and NewSection find the section's title and image. Keep a new code
 * distinct: two equal codes used as labels of one switch do not compile, and the catalogue could
 * not tell them apart.
 */
#ifndef VEX_CORE_SECTIONCODES_H
#define VEX_CORE_SECTIONCODES_H

#include "core/FourCC.h"

#include <cstdint>

// The codes of the records' editor sections: what GetSections,
// GetDefaultSection and GetCurrentSection answer, and what the editor's
// panel factories and pages switch on. Their titles and tree images are in
// the section catalogue (core/SectionCatalogue.h).
namespace vex::Section {

// The search record: one section per kind searched.
constexpr uint32_t kSearchPeople = FourCC("srcp");
// The last letter alone tells the search kinds apart, and it is not always the initial: clubs have
// c, so competitions take m, cities y and continents o.
constexpr uint32_t kSearchClubs = FourCC("srcc");
constexpr uint32_t kSearchNations = FourCC("srcn");
constexpr uint32_t kSearchContinents = FourCC("srco");
constexpr uint32_t kSearchCities = FourCC("srcy");
constexpr uint32_t kSearchCompetitions = FourCC("srcm");
constexpr uint32_t kSearchStadiums = FourCC("srcs");
constexpr uint32_t kSearchWeather = FourCC("srcw");
constexpr uint32_t kSearchInjuries = FourCC("srci");
constexpr uint32_t kSearchMediaSources = FourCC("srcd");
constexpr uint32_t kSearchLanguages = FourCC("srcl");
constexpr uint32_t kSearchAwards = FourCC("srca");
constexpr uint32_t kSearchStageNames = FourCC("srct");

// The editor's own record: its pages.
constexpr uint32_t kEditorAbout = FourCC("edta");
// The d here and in the details codes below means nothing by itself; only the whole four
// characters identify a section.
constexpr uint32_t kEditorDisclaimer = FourCC("edtd");
constexpr uint32_t kEditorLegalNotices = FourCC("edtl");
constexpr uint32_t kEditorHelp = FourCC("edth");

// Codes of one person share "prs". Data has p, so player data ends in y; staff history ends in s
// because h is the playing history.
constexpr uint32_t kPersonDetails = FourCC("prsd");
constexpr uint32_t kPersonContract = FourCC("prsc");
constexpr uint32_t kPersonData = FourCC("prsp");
constexpr uint32_t kPersonPlayerData = FourCC("prsy");
constexpr uint32_t kPersonNonPlayerData = FourCC("prsn");
constexpr uint32_t kPersonOfficialData = FourCC("prso");
constexpr uint32_t kPersonRelationships = FourCC("prsr");
constexpr uint32_t kPersonPlayingHistory = FourCC("prsh");
constexpr uint32_t kPersonNonPlayingHistory = FourCC("prss");
// A retired person does not share the "prs" beginning, so a test on those three characters would
// miss this section.
constexpr uint32_t kRetiredPersonDetails = FourCC("rtpd");
// One letter away from kStadiumDetails ("stdd"), and unrelated to kSearchStageNames ("srct").
constexpr uint32_t kStageNameDetails = FourCC("stnd");

constexpr uint32_t kClubDetails = FourCC("clbd");
constexpr uint32_t kClubStadium = FourCC("clbs");
constexpr uint32_t kClubFinances = FourCC("clbf");
constexpr uint32_t kClubCompetitions = FourCC("clbc");
constexpr uint32_t kClubTacticalAttributes = FourCC("clbb");
constexpr uint32_t kClubStaffAndPlayers = FourCC("clbt");
constexpr uint32_t kClubRelationships = FourCC("clbe");
constexpr uint32_t kClubAffiliatedClubs = FourCC("clba");
constexpr uint32_t kClubRecords = FourCC("clbr");
constexpr uint32_t kClubHistory = FourCC("clbh");
// Kits of clubs, nations and teams alike.
constexpr uint32_t kKitsAndColours = FourCC("tmck");
// Teams begin with "tem" but their kits with "tmck", so the kind of record cannot be worked out
// from a section code.
constexpr uint32_t kTeamDetails = FourCC("temd");
constexpr uint32_t kTeamStaffAndPlayers = FourCC("tems");

constexpr uint32_t kNationDetails = FourCC("natd");
constexpr uint32_t kNationInformation = FourCC("nati");
constexpr uint32_t kNationTacticalAttributes = FourCC("natt");
constexpr uint32_t kNationRelationships = FourCC("natr");
constexpr uint32_t kNationLanguages = FourCC("natl");
constexpr uint32_t kNationFriendlies = FourCC("natf");
constexpr uint32_t kNationFamousPlayers = FourCC("natw");

constexpr uint32_t kAwardDetails = FourCC("awrd");
constexpr uint32_t kAwardRules = FourCC("awrr");
constexpr uint32_t kAwardHistory = FourCC("awrh");
constexpr uint32_t kCompetitionDetails = FourCC("cmpd");
constexpr uint32_t kCompetitionTeams = FourCC("cmpt");
constexpr uint32_t kCompetitionHistory = FourCC("cmph");
// Stadium sections end in d and c, while the stadium's picture below is "stdi": a different value,
// so the two sets do not collide here.
constexpr uint32_t kStadiumDetails = FourCC("stdd");
constexpr uint32_t kStadiumCapacityChanges = FourCC("stdc");
constexpr uint32_t kCityDetails = FourCC("ctyd");
constexpr uint32_t kContinentDetails = FourCC("cntd");
constexpr uint32_t kInjuryDetails = FourCC("injd");
constexpr uint32_t kLanguageDetails = FourCC("lngd");
constexpr uint32_t kMediaSourceDetails = FourCC("mdsd");
constexpr uint32_t kWeatherDetails = FourCC("wead");

} // namespace vex::Section

// The picture of a record in the sections tree and the recent items
// (DatabaseRecord::GetImageCode).
namespace vex::RecordImage {

// A picture code stands for a whole record, not for one of its sections, so it must not be passed
// where a Section code is expected.
constexpr uint32_t kSearch = FourCC("srdi");
constexpr uint32_t kEditor = FourCC("eddi");
constexpr uint32_t kPerson = FourCC("prdi");
constexpr uint32_t kRetiredPerson = FourCC("rpdi");
constexpr uint32_t kStageName = FourCC("sndi");
constexpr uint32_t kClub = FourCC("cldi");
constexpr uint32_t kNation = FourCC("nadi");
constexpr uint32_t kAward = FourCC("awdi");
constexpr uint32_t kCompetition = FourCC("cmdi");
constexpr uint32_t kStadium = FourCC("stdi");
// Cities and continents share one picture.
constexpr uint32_t kPlace = FourCC("ctbi");
constexpr uint32_t kInjury = FourCC("indi");
constexpr uint32_t kLanguage = FourCC("lndi");
constexpr uint32_t kMediaSource = FourCC("msdi");
constexpr uint32_t kWeather = FourCC("wedi");

} // namespace vex::RecordImage

#endif
