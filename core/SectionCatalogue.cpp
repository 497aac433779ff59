/*
 * Keeps one fixed table that ties each section code to an image code and an untranslated title,
 * and builds section objects from it. Callers can walk the whole table, look up one row by code,
 * or have NewSection look up the row and create the section with its title translated. The table
 * is constant and lives as long as the program, so the row pointers handed out stay valid and need
 * no release.
 */
#include "core/SectionCatalogue.h"

#include "core/DatabaseRecordSection.h"

#include <wx/intl.h>

#include <iterator>

namespace vex {

namespace {

using namespace Section;

// Each row gives the section code, the image code and the title, in that order. The code is what
// identifies a row: titles such as "Details" and "History" recur across record types, so they
// cannot serve as keys. wxTRANSLATE only marks a title for the message catalogue and leaves the
// English text in place, which lets the table be built before a language is chosen. A new section
// needs a row here, or NewSection answers null for its code.
const SectionInfo kCatalogue[] = {
    {kSearchPeople, FourCC("srip"), wxTRANSLATE("People")},
    {kSearchClubs, FourCC("sric"), wxTRANSLATE("Clubs")},
    {kSearchNations, FourCC("srin"), wxTRANSLATE("Nations")},
    {kSearchContinents, FourCC("srio"), wxTRANSLATE("Continents")},
    {kSearchCities, FourCC("sriy"), wxTRANSLATE("Cities")},
    {kSearchCompetitions, FourCC("srim"), wxTRANSLATE("Competitions")},
    {kSearchStadiums, FourCC("sris"), wxTRANSLATE("Stadiums")},
    {kSearchWeather, FourCC("sriw"), wxTRANSLATE("Weather")},
    {kSearchInjuries, FourCC("srii"), wxTRANSLATE("Injuries")},
    {kSearchMediaSources, FourCC("srid"), wxTRANSLATE("Media Sources")},
    {kSearchLanguages, FourCC("sril"), wxTRANSLATE("Languages")},
    {kSearchAwards, FourCC("sria"), wxTRANSLATE("Awards")},
    {kSearchStageNames, FourCC("srit"), wxTRANSLATE("Stage Names")},

    {kEditorAbout, FourCC("edia"), wxTRANSLATE("About")},
    {kEditorDisclaimer, FourCC("edid"), wxTRANSLATE("Disclaimer")},
    {kEditorLegalNotices, FourCC("edil"), wxTRANSLATE("Legal Notices")},
    {kEditorHelp, FourCC("edih"), wxTRANSLATE("Help")},

    {kPersonDetails, FourCC("prid"), wxTRANSLATE("Details")},
    {kPersonContract, FourCC("pric"), wxTRANSLATE("Contract")},
    {kPersonData, FourCC("prip"), wxTRANSLATE("Person Data")},
    {kPersonPlayerData, FourCC("priy"), wxTRANSLATE("Player Data")},
    {kPersonNonPlayerData, FourCC("prin"), wxTRANSLATE("Non Player Data")},
    {kPersonOfficialData, FourCC("prio"), wxTRANSLATE("Official Data")},
    {kPersonRelationships, FourCC("prir"), wxTRANSLATE("Relationships")},
    {kPersonPlayingHistory, FourCC("prih"), wxTRANSLATE("Playing History")},
    {kPersonNonPlayingHistory, FourCC("pris"), wxTRANSLATE("Non Playing History")},
    {kRetiredPersonDetails, FourCC("rpid"), wxTRANSLATE("Details")},
    {kStageNameDetails, FourCC("snid"), wxTRANSLATE("Details")},

    {kClubDetails, FourCC("clid"), wxTRANSLATE("Details")},
    {kClubStadium, FourCC("clis"), wxTRANSLATE("Stadium")},
    {kClubFinances, FourCC("clif"), wxTRANSLATE("Finances")},
    {kClubCompetitions, FourCC("clic"), wxTRANSLATE("Competitions")},
    {kClubTacticalAttributes, FourCC("clib"), wxTRANSLATE("Tactical Attributes")},
    {kClubStaffAndPlayers, FourCC("clit"), wxTRANSLATE("Staff & Players")},
    {kClubRelationships, FourCC("clie"), wxTRANSLATE("Relationships")},
    {kClubAffiliatedClubs, FourCC("clia"), wxTRANSLATE("Affiliated Clubs")},
    {kClubRecords, FourCC("clir"), wxTRANSLATE("Records")},
    {kClubHistory, FourCC("clih"), wxTRANSLATE("History")},
    {kKitsAndColours, FourCC("tcik"), wxTRANSLATE("Kits & Colours")},
    {kTeamDetails, FourCC("tmid"), wxTRANSLATE("Details")},
    {kTeamStaffAndPlayers, FourCC("tmis"), wxTRANSLATE("Staff & Players")},

    {kNationDetails, FourCC("naid"), wxTRANSLATE("Details")},
    {kNationInformation, FourCC("naii"), wxTRANSLATE("Information")},
    {kNationTacticalAttributes, FourCC("nait"), wxTRANSLATE("Tactical Attributes")},
    {kNationRelationships, FourCC("nair"), wxTRANSLATE("Relationships")},
    {kNationLanguages, FourCC("nail"), wxTRANSLATE("Languages")},
    {kNationFriendlies, FourCC("naif"), wxTRANSLATE("Friendlies")},
    {kNationFamousPlayers, FourCC("naiw"), wxTRANSLATE("Famous Players")},

    {kAwardDetails, FourCC("awid"), wxTRANSLATE("Details")},
    {kAwardRules, FourCC("awir"), wxTRANSLATE("Rules")},
    {kAwardHistory, FourCC("awih"), wxTRANSLATE("History")},
    {kCompetitionDetails, FourCC("cmid"), wxTRANSLATE("Details")},
    {kCompetitionTeams, FourCC("cmit"), wxTRANSLATE("Teams")},
    {kCompetitionHistory, FourCC("cmih"), wxTRANSLATE("History")},
    {kStadiumDetails, FourCC("stid"), wxTRANSLATE("Details")},
    {kStadiumCapacityChanges, FourCC("stic"), wxTRANSLATE("Capacity Changes")},
    {kCityDetails, FourCC("ctid"), wxTRANSLATE("Details")},
    {kContinentDetails, FourCC("ctid"), wxTRANSLATE("Details")},
    {kInjuryDetails, FourCC("inid"), wxTRANSLATE("Details")},
    {kLanguageDetails, FourCC("lnid"), wxTRANSLATE("Details")},
    {kMediaSourceDetails, FourCC("msid"), wxTRANSLATE("Details")},
    {kWeatherDetails, FourCC("weid"), wxTRANSLATE("Details")},
};

} // namespace

// Answers the first row and stores the number of rows in count; the rows follow one another in the
// order written above, so a caller can index from 0 to count - 1.
const SectionInfo* GetSectionCatalogue(size_t& count)
{
    count = std::size(kCatalogue);
    return kCatalogue;
}

const SectionInfo* FindSectionInfo(uint32_t code)
{
    // A linear scan that stops at the first match, so if two rows carried the same code the later
    // one would never be found. The loop variable must be a reference: the address returned is
    // that of the table's own row, not of a copy that dies with the loop.
    for (const SectionInfo& info : kCatalogue) {
        if (info.code == code)
            return &info;
    }
    return nullptr;
}

// Creates a new section object on each call, even for a code asked for before. An unknown code
// gives null, so the result must be checked before use.
DatabaseRecordSection* NewSection(uint32_t code)
{
    const SectionInfo* info = FindSectionInfo(code);
    if (info == nullptr)
        return nullptr;
    // The title is translated here, at creation, so it comes out in the language active at the
    // time of the call. The marked English text in the table is the lookup key, and
    // wxGetTranslation answers that same text when no translation is found.
    return new DatabaseRecordSection(wxGetTranslation(info->title), info->code, info->image);
}

} // namespace vex
