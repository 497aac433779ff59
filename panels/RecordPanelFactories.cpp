#include "editor/help/EditorPanel.h"
#include "panels/RecordPanelFactory.h"
#include "editor/search/SearchRecordPanel.h"
#include "panels/AwardDetailsPanel.h"
#include "panels/AwardHistoryPanel.h"
#include "panels/AwardRulesPanel.h"
#include "panels/CityPanel.h"
#include "panels/ClubAffiliationsPanel.h"
#include "panels/ClubCompetitionPanel.h"
#include "panels/ClubDetailsPanel.h"
#include "panels/ClubFinancePanel.h"
#include "panels/ClubHistoryPanel.h"
#include "panels/ClubRecordsPanel.h"
#include "panels/ClubRelationshipPanel.h"
#include "panels/ClubStadiumPanel.h"
#include "panels/ClubStaffPanel.h"
#include "panels/ClubTacticalAttributesPanel.h"
#include "panels/CompetitionDetailsPanel.h"
#include "panels/CompetitionHistoryPanel.h"
#include "panels/CompetitionTeamsPanel.h"
#include "panels/ContinentPanel.h"
#include "panels/InjuryPanel.h"
#include "panels/LanguagePanel.h"
#include "panels/MediaSourcePanel.h"
#include "panels/NationDetailsPanel.h"
#include "panels/NationFriendliesPanel.h"
#include "panels/NationInformationPanel.h"
#include "panels/NationLanguagePanel.h"
#include "panels/NationRelationshipPanel.h"
#include "panels/NationTacticalAttributesPanel.h"
#include "panels/NationWorldclassPlayerPanel.h"
#include "panels/NonPlayerDataPanel.h"
#include "panels/NonPlayingHistoryPanel.h"
#include "panels/OfficialDataPanel.h"
#include "panels/PersonContractPanel.h"
#include "panels/PersonDataPanel.h"
#include "panels/PersonDetailsPanel.h"
#include "panels/PersonRelationshipPanel.h"
#include "panels/PlayerDataPanel.h"
#include "panels/PlayingHistoryPanel.h"
#include "panels/RetiredPersonDetailsPanel.h"
#include "panels/StadiumCapacityChangesPanel.h"
#include "panels/StadiumDetailsPanel.h"
#include "panels/StageNamePanel.h"
#include "panels/TeamContainerKitPanel.h"
#include "panels/TeamDetailsPanel.h"
#include "panels/TeamStaffPanel.h"
#include "panels/WeatherPanel.h"

#include "editor/frame/DatabaseRecordPanel.h"
#include "panels/ResourcePanel.h"

#include "core/FourCC.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"

// Record type and section to panel class. A type whose panels serve one
// section each lists its sections; a pair without a line has no panel.
// Lines of the same record type stay together.
const std::vector<RecordPanelFactory>& GetRecordPanelFactories()
{
    namespace Type = vex::RecordType;
    static const std::vector<RecordPanelFactory> factories = {
        { Type::kSearch, vex::kNullCode, &MakeRecordPanel<SearchRecordPanel> },
        { Type::kEditor, vex::kNullCode, &MakeRecordPanel<EditorPanel> },
        { Type::kPerson, vex::Section::kPersonDetails, &MakeRecordPanel<PersonDetailsPanel> },
        { Type::kPerson, vex::Section::kPersonContract, &MakeRecordPanel<PersonContractPanel> },
        { Type::kPerson, vex::Section::kPersonData, &MakeRecordPanel<PersonDataPanel> },
        { Type::kPerson, vex::Section::kPersonPlayerData, &MakeRecordPanel<PlayerDataPanel> },
        { Type::kPerson, vex::Section::kPersonNonPlayerData, &MakeRecordPanel<NonPlayerDataPanel> },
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
        { Type::kClub, vex::Section::kClubAffiliatedClubs, &MakeRecordPanel<ClubAffiliationsPanel> },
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
    return factories;
}

DatabaseRecordPanel* KeepIfBuilt(DatabaseRecordPanel* panel)
{
    const auto* loaded = dynamic_cast<const ResourcePanel*>(panel);
    if (loaded == nullptr || loaded->IsBuilt())
        return panel;
    panel->Destroy();
    return nullptr;
}
