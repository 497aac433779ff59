/*
 * Maps pairs of record type and section to functions that make the matching panel. The table holds
 * function pointers, not panels, so building it creates no window. It is filled on the first call
 * and the same table is handed out on each later one. A record type follows one of two patterns: a
 * single line with vex::kNullCode, as for a city or an injury, or one line for each of its
 * sections, as for a person or a club; no type here mixes the two. A new line needs the panel's
 * header among the includes, since its class is a template argument.
 */
#include "panels/RecordPanelFactories.h"

#include "editor/frame/RecordPanelFactory.h"
#include "editor/help/EditorPanel.h"
#include "editor/search/SearchRecordPanel.h"
#include "panels/awards/AwardDetailsPanel.h"
#include "panels/awards/AwardHistoryPanel.h"
#include "panels/awards/AwardRulesPanel.h"
#include "panels/clubs/ClubAffiliationsPanel.h"
#include "panels/clubs/ClubCompetitionPanel.h"
#include "panels/clubs/ClubDetailsPanel.h"
#include "panels/clubs/ClubFinancePanel.h"
#include "panels/clubs/ClubHistoryPanel.h"
#include "panels/clubs/ClubRecordsPanel.h"
#include "panels/clubs/ClubRelationshipPanel.h"
#include "panels/clubs/ClubStadiumPanel.h"
#include "panels/clubs/ClubStaffPanel.h"
#include "panels/clubs/ClubTacticalAttributesPanel.h"
#include "panels/competitions/CompetitionDetailsPanel.h"
#include "panels/competitions/CompetitionHistoryPanel.h"
#include "panels/competitions/CompetitionTeamsPanel.h"
#include "panels/nations/NationDetailsPanel.h"
#include "panels/nations/NationFriendliesPanel.h"
#include "panels/nations/NationInformationPanel.h"
#include "panels/nations/NationLanguagePanel.h"
#include "panels/nations/NationRelationshipPanel.h"
#include "panels/nations/NationTacticalAttributesPanel.h"
#include "panels/nations/NationWorldclassPlayerPanel.h"
#include "panels/people/NonPlayerDataPanel.h"
#include "panels/people/OfficialDataPanel.h"
#include "panels/people/PersonDataPanel.h"
#include "panels/people/PersonDetailsPanel.h"
#include "panels/people/PersonRelationshipPanel.h"
#include "panels/people/PlayerDataPanel.h"
#include "panels/people/RetiredPersonDetailsPanel.h"
#include "panels/people/career/NonPlayingHistoryPanel.h"
#include "panels/people/career/PersonContractPanel.h"
#include "panels/people/career/PlayingHistoryPanel.h"
#include "panels/single/CityPanel.h"
#include "panels/single/ContinentPanel.h"
#include "panels/single/InjuryPanel.h"
#include "panels/single/LanguagePanel.h"
#include "panels/single/MediaSourcePanel.h"
#include "panels/single/StageNamePanel.h"
#include "panels/stadiums/StadiumCapacityChangesPanel.h"
#include "panels/stadiums/StadiumDetailsPanel.h"
#include "panels/teams/TeamContainerKitPanel.h"
#include "panels/teams/TeamDetailsPanel.h"
#include "panels/teams/TeamStaffPanel.h"
#include "panels/weather/WeatherPanel.h"

#include "editor/base/DatabaseRecordPanel.h"
#include "editor/base/ResourcePanel.h"

#include "core/FourCC.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"

// Record type and section to panel class. A type whose panels serve one
// section each lists its sections; a pair without a line has no panel.
// Lines of the same record type stay together. The widest layout and the
// tallest size the main window (tests/panels/DefaultWindowSizeTest.cpp
// finds them).
const std::vector<RecordPanelFactory>& GetRecordPanelFactories()
{
    namespace Type = vex::RecordType;
    // The pair is the key, so a section code may recur under different types: kKitsAndColours
    // appears with kClub, kTeam and kNation, and all three lead to TeamContainerKitPanel. That is
    // the one class listed more than once, and its lines use MakeRecordPanelFor where the others
    // use MakeRecordPanel; keep that form when giving the kit panel to another type. The vector
    // accepts a repeated pair without complaint, so look through the type's group before adding to
    // it. The trailing kSizesMainWindow is set on two lines, NonPlayerDataPanel and
    // ClubAffiliationsPanel; the rest leave that member at its default. If a layout change makes
    // another panel the widest or tallest, the mark has to move with it.
    static const std::vector<RecordPanelFactory> factories = {
        { Type::kSearch, vex::kNullCode, &MakeRecordPanel<SearchRecordPanel> },
        { Type::kEditor, vex::kNullCode, &MakeRecordPanel<EditorPanel> },
        { Type::kPerson, vex::Section::kPersonDetails, &MakeRecordPanel<PersonDetailsPanel> },
        { Type::kPerson, vex::Section::kPersonContract, &MakeRecordPanel<PersonContractPanel> },
        { Type::kPerson, vex::Section::kPersonData, &MakeRecordPanel<PersonDataPanel> },
        { Type::kPerson, vex::Section::kPersonPlayerData, &MakeRecordPanel<PlayerDataPanel> },
        { Type::kPerson, vex::Section::kPersonNonPlayerData, &MakeRecordPanel<NonPlayerDataPanel>, kSizesMainWindow },
        { Type::kPerson, vex::Section::kPersonOfficialData, &MakeRecordPanel<OfficialDataPanel> },
        { Type::kPerson, vex::Section::kPersonRelationships, &MakeRecordPanel<PersonRelationshipPanel> },
        { Type::kPerson, vex::Section::kPersonPlayingHistory, &MakeRecordPanel<PlayingHistoryPanel> },
        { Type::kPerson, vex::Section::kPersonNonPlayingHistory, &MakeRecordPanel<NonPlayingHistoryPanel> },
        { Type::kPerson, vex::Section::kRetiredPersonDetails, &MakeRecordPanel<RetiredPersonDetailsPanel> },
        { Type::kClub, vex::Section::kClubDetails, &MakeRecordPanel<ClubDetailsPanel> },
        { Type::kClub, vex::Section::kClubStadium, &MakeRecordPanel<ClubStadiumPanel> },
        { Type::kClub, vex::Section::kClubFinances, &MakeRecordPanel<ClubFinancePanel> },
        { Type::kClub, vex::Section::kClubCompetitions, &MakeRecordPanel<ClubCompetitionPanel> },
        { Type::kClub, vex::Section::kClubTacticalAttributes, &MakeRecordPanel<ClubTacticalAttributesPanel> },
        { Type::kClub, vex::Section::kClubStaffAndPlayers, &MakeRecordPanel<ClubStaffPanel> },
        { Type::kClub, vex::Section::kClubRelationships, &MakeRecordPanel<ClubRelationshipPanel> },
        { Type::kClub, vex::Section::kClubAffiliatedClubs, &MakeRecordPanel<ClubAffiliationsPanel>, kSizesMainWindow },
        { Type::kClub, vex::Section::kClubRecords, &MakeRecordPanel<ClubRecordsPanel> },
        { Type::kClub, vex::Section::kClubHistory, &MakeRecordPanel<ClubHistoryPanel> },
        { Type::kClub, vex::Section::kKitsAndColours, &MakeRecordPanelFor<TeamContainerKitPanel> },
        { Type::kTeam, vex::Section::kTeamDetails, &MakeRecordPanel<TeamDetailsPanel> },
        { Type::kTeam, vex::Section::kTeamStaffAndPlayers, &MakeRecordPanel<TeamStaffPanel> },
        { Type::kTeam, vex::Section::kKitsAndColours, &MakeRecordPanelFor<TeamContainerKitPanel> },
        { Type::kNation, vex::Section::kNationDetails, &MakeRecordPanel<NationDetailsPanel> },
        { Type::kNation, vex::Section::kNationInformation, &MakeRecordPanel<NationInformationPanel> },
        { Type::kNation, vex::Section::kNationTacticalAttributes, &MakeRecordPanel<NationTacticalAttributesPanel> },
        { Type::kNation, vex::Section::kNationRelationships, &MakeRecordPanel<NationRelationshipPanel> },
        { Type::kNation, vex::Section::kNationLanguages, &MakeRecordPanel<NationLanguagePanel> },
        { Type::kNation, vex::Section::kNationFriendlies, &MakeRecordPanel<NationFriendliesPanel> },
        { Type::kNation, vex::Section::kNationFamousPlayers, &MakeRecordPanel<NationWorldclassPlayerPanel> },
        { Type::kNation, vex::Section::kKitsAndColours, &MakeRecordPanelFor<TeamContainerKitPanel> },
        { Type::kContinent, vex::kNullCode, &MakeRecordPanel<ContinentPanel> },
        { Type::kCity, vex::kNullCode, &MakeRecordPanel<CityPanel> },
        { Type::kCompetition, vex::Section::kCompetitionDetails, &MakeRecordPanel<CompetitionDetailsPanel> },
        { Type::kCompetition, vex::Section::kCompetitionHistory, &MakeRecordPanel<CompetitionHistoryPanel> },
        { Type::kCompetition, vex::Section::kCompetitionTeams, &MakeRecordPanel<CompetitionTeamsPanel> },
        { Type::kStadium, vex::Section::kStadiumDetails, &MakeRecordPanel<StadiumDetailsPanel> },
        { Type::kStadium, vex::Section::kStadiumCapacityChanges, &MakeRecordPanel<StadiumCapacityChangesPanel> },
        { Type::kWeather, vex::kNullCode, &MakeRecordPanel<WeatherPanel> },
        { Type::kInjury, vex::kNullCode, &MakeRecordPanel<InjuryPanel> },
        { Type::kMediaSource, vex::kNullCode, &MakeRecordPanel<MediaSourcePanel> },
        { Type::kLanguage, vex::kNullCode, &MakeRecordPanel<LanguagePanel> },
        { Type::kAward, vex::Section::kAwardDetails, &MakeRecordPanel<AwardDetailsPanel> },
        { Type::kAward, vex::Section::kAwardRules, &MakeRecordPanel<AwardRulesPanel> },
        { Type::kAward, vex::Section::kAwardHistory, &MakeRecordPanel<AwardHistoryPanel> },
        { Type::kStageName, vex::kNullCode, &MakeRecordPanel<StageNamePanel> },
    };
    // Returning a reference is sound because the vector is static and lives until the program
    // shuts down. It is const and never grows after its initialisation, so pointers and references
    // to its entries stay valid for as long as it does. Initialisation of a local static is also
    // guarded by the language, so two threads making the first call together still get one fully
    // built table.
    return factories;
}
