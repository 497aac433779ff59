#ifndef VEX_WORLD_AWARD_H
#define VEX_WORLD_AWARD_H

#include "core/ColourPair.h"
#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "core/ShortDate.h"
#include "world/AwardLang.h"
#include "world/AwardLanguageArray.h"
#include "world/LanguageEntries.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class AwardHistory;
class AwardHistoryArray;
class AwardHistoryTable;
class Competition;
class Continent;
class DBRecordArray;
class Nation;

// A trophy or individual prize: the rules by which the game picks its
// winner, its colours and reputations, where it belongs (continent,
// nation, competition), its names per language and its past winners, which
// are records of the award history table that the award lists.
class Award : public DatabaseRecord, public LanguageEntries<AwardLang, AwardLanguageArray>
{
    VEX_DECLARE_POOLED(Award)

public:
    // Rule flag bits.
    static constexpr int8_t kUseSubsForTeamAward = 0x01;
    static constexpr int8_t kCanVoteForOwnPlayer = 0x02;

    Award() = default;
    ~Award() override;

    bool GetName(wxString& name) const override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;
    int GetRecordType() const override { return vex::RecordType::kAward; }
    bool MatchesName(const wxString& text) const override;
    int GetDeleteRule() const override { return 2; }
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override { return vex::Section::kAwardDetails; }
    uint32_t GetImageCode() const override { return vex::RecordImage::kAward; }

    // Which rules apply to a code.
    static bool HasVoting(int8_t voting) { return static_cast<uint8_t>(voting) > 1; }
    static bool IsAwardTypeSet(int8_t type) { return type != 0 && type != -1; }
    static bool IsSpecifiedDateRule(int8_t rule) { return rule == 6; }
    static bool RecipientHasAgeRules(int8_t type);
    static bool RecipientHasPositionRules(int8_t type) { return type == 1 || type == 6; }
    static bool RecipientIsSquad(int8_t type) { return type == 7; }

    // The names of the current language's entry; a shared empty string
    // without one.
    wxString GetCurrentName() const;
    wxString GetCurrentShortName() const;

    // The setters below store their value and nothing else, except these
    // three, which clear the fields that stop applying.
    void SetVoting(int8_t voting);
    void SetRecipientType(int8_t type);
    void SetDateRule(int8_t rule);

    int8_t GetVoting() const { return m_voting; }
    int8_t GetRecipientType() const { return m_recipientType; }
    int8_t GetDateRule() const { return m_dateRule; }
    ColourPair& GetColours() { return m_colours; }
    const ColourPair& GetColours() const { return m_colours; }
    uint16_t GetReputation() const { return m_reputation; }
    void SetReputation(uint16_t value) { m_reputation = value; }
    uint16_t GetNationalReputation() const { return m_nationalReputation; }
    void SetNationalReputation(uint16_t value) { m_nationalReputation = value; }
    int8_t GetAwardType() const { return m_awardType; }
    void SetAwardType(int8_t value) { m_awardType = value; }
    const ShortDate& GetAwardDate() const { return m_awardDate; }
    void SetAwardDate(const ShortDate& date) { m_awardDate = date; }
    Continent* GetContinent() const { return m_continent.Get(); }
    void SetContinent(Continent* continent) { m_continent = continent; }
    Nation* GetNation() const { return m_nation.Get(); }
    void SetNation(Nation* nation) { m_nation = nation; }
    Competition* GetCompetition() const { return m_competition.Get(); }
    void SetCompetition(Competition* competition) { m_competition = competition; }
    int8_t GetRunBy() const { return m_runBy; }
    void SetRunBy(int8_t value) { m_runBy = value; }
    uint8_t GetFormation() const { return m_formation; }
    void SetFormation(uint8_t value) { m_formation = value; }
    int8_t GetMaximumAge() const { return m_maximumAge; }
    void SetMaximumAge(int8_t value) { m_maximumAge = value; }
    int8_t GetMinimumAge() const { return m_minimumAge; }
    void SetMinimumAge(int8_t value) { m_minimumAge = value; }
    uint8_t GetWinnerHomeReputation() const { return m_winnerHomeReputation; }
    void SetWinnerHomeReputation(uint8_t value) { m_winnerHomeReputation = value; }
    uint8_t GetWinnerWorldReputation() const { return m_winnerWorldReputation; }
    void SetWinnerWorldReputation(uint8_t value) { m_winnerWorldReputation = value; }
    int8_t GetBased() const { return m_based; }
    void SetBased(int8_t value) { m_based = value; }
    int8_t GetStatsScope() const { return m_statsScope; }
    void SetStatsScope(int8_t value) { m_statsScope = value; }
    int8_t GetVotingFormat() const { return m_votingFormat; }
    void SetVotingFormat(int8_t value) { m_votingFormat = value; }
    int8_t GetAllowPreviousWinner() const { return m_allowPreviousWinner; }
    void SetAllowPreviousWinner(int8_t value) { m_allowPreviousWinner = value; }
    int8_t GetRuleFlags() const { return m_ruleFlags; }
    bool GetUseSubsForTeamAward() const { return (m_ruleFlags & kUseSubsForTeamAward) != 0; }
    void SetUseSubsForTeamAward(bool value) { SetRuleFlag(kUseSubsForTeamAward, value); }
    bool GetCanVoteForOwnPlayer() const { return (m_ruleFlags & kCanVoteForOwnPlayer) != 0; }
    void SetCanVoteForOwnPlayer(bool value) { SetRuleFlag(kCanVoteForOwnPlayer, value); }
    uint16_t GetPosition() const { return m_position; }
    void SetPosition(uint16_t value) { m_position = value; }
    int8_t GetMinimumPercentageOfGamesPlayed() const { return m_minimumPercentage; }
    void SetMinimumPercentageOfGamesPlayed(int8_t value) { m_minimumPercentage = value; }
    int8_t GetSideRule() const { return m_sideRule; }
    void SetSideRule(int8_t value) { m_sideRule = value; }

    // History records, in the order they were attached (table order after
    // a load, new records last).
    size_t GetHistoryCount() const;
    AwardHistory* GetHistoryAt(size_t index) const;
    // Empties the list, then fills it with the award's history records.
    void GetHistories(DBRecordArray& list) const;
    // A new record of this award, added to the history table and the list.
    AwardHistory* AddHistory();
    // Takes the record out of the list and out of the history table, which
    // deletes it. A record not in the list changes nothing.
    void DeleteHistory(AwardHistory* history);
    // Removes every history record of the award from the table, deleting
    // them, and empties the list. The first form uses the table of
    // DatabaseTables::Get.
    void DeleteAllHistories();
    void DeleteAllHistories(AwardHistoryTable& table);
    // Appends a record that names this award (its link-up does).
    void AttachHistory(AwardHistory* history);

private:
    void SetRuleFlag(int8_t bit, bool set)
    {
        m_ruleFlags = static_cast<int8_t>(set ? (m_ruleFlags | bit) : (m_ruleFlags & ~bit));
    }

    int8_t m_firstByte = 0;
    int8_t m_secondByte = 0;
    int8_t m_voting = 1;
    ColourPair m_colours;
    uint16_t m_reputation = 0;
    uint16_t m_nationalReputation = 0;
    int8_t m_awardType = -1;
    int8_t m_dateRule = 0;
    ShortDate m_awardDate;
    RecordRef<Continent> m_continent;
    RecordRef<Nation> m_nation;
    int8_t m_runBy = 0;
    uint8_t m_formation = 0;
    int8_t m_maximumAge = 0;
    uint8_t m_winnerHomeReputation = 0;
    uint8_t m_winnerWorldReputation = 0;
    RecordRef<Competition> m_competition;
    int8_t m_based = 0;
    int8_t m_statsScope = 0;
    int8_t m_thirdByte = 0;
    int8_t m_votingFormat = 0;
    int8_t m_allowPreviousWinner = 0;
    int8_t m_ruleFlags = 0;
    int8_t m_recipientType = 0;
    uint16_t m_position = 0;
    int8_t m_minimumPercentage = 0;
    int8_t m_sideRule = 0;
    int8_t m_minimumAge = 0;
    AwardHistoryArray* m_history = nullptr;
};

#endif
