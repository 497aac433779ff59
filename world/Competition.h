#ifndef VEX_WORLD_COMPETITION_H
#define VEX_WORLD_COMPETITION_H

#include "core/ColourPair.h"
#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "world/CompetitionLang.h"
#include "world/CompetitionLanguageArray.h"
#include "world/LanguageEntries.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class CompetitionHistory;
class CompetitionHistoryArray;
class CompetitionRegisteredTeam;
class CompetitionRegisteredTeamArray;
class Continent;
class Nation;
class Team;

// A league, cup or international tournament. Its names live in lang_db.dat;
// its history lines are records of their own table that the competition
// lists; it owns the teams registered for it. Competitions come only from
// the loaded database: they are never created or deleted.
class Competition : public DatabaseRecord, public LanguageEntries<CompetitionLang, CompetitionLanguageArray>
{
    VEX_DECLARE_POOLED(Competition)

public:
    Competition() = default;
    ~Competition() override;

    bool GetName(wxString& name) const override;
    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;
    int GetRecordType() const override { return vex::RecordType::kCompetition; }
    bool MatchesName(const wxString& text) const override;
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override { return vex::Section::kCompetitionDetails; }
    uint32_t GetImageCode() const override { return vex::RecordImage::kCompetition; }

    // The names of the current language's entry; a shared empty string
    // without one.
    wxString GetCurrentName() const;
    wxString GetCurrentShortName() const;
    wxString GetCurrentThreeLetterName() const;

    ColourPair& GetColours() { return m_colours; }
    const ColourPair& GetColours() const { return m_colours; }
    uint16_t GetReputation() const { return m_reputation; }
    void SetReputation(uint16_t value) { m_reputation = value; }
    int8_t GetCompetitionLevel() const { return m_level; }
    void SetCompetitionLevel(int8_t value) { m_level = value; }
    Continent* GetContinent() const { return m_continent.Get(); }
    void SetContinent(Continent* continent) { m_continent = continent; }
    Nation* GetNation() const { return m_nation.Get(); }
    void SetNation(Nation* nation) { m_nation = nation; }
    bool GetUsesSquadNumbers() const { return m_usesSquadNumbers; }
    void SetUsesSquadNumbers(bool value) { m_usesSquadNumbers = value; }
    int32_t GetValue32() const { return m_value32; }
    void SetValue32(int32_t value) { m_value32 = value; }
    uint16_t GetValue16() const { return m_value16; }
    void SetValue16(uint16_t value) { m_value16 = value; }

    // History lines, in the order they were attached (table order after a
    // load, new lines last).
    size_t GetHistoryCount() const;
    CompetitionHistory* GetHistoryAt(size_t index) const;
    // A new line of this competition, added to the history table and to
    // the list.
    CompetitionHistory* AddHistory();
    // Takes the line out of the list and out of the history table, which
    // deletes it. Null, or a line not in the list, changes nothing.
    void DeleteHistory(CompetitionHistory* line);
    // Appends a line that names this competition (its link-up does).
    void AttachHistory(CompetitionHistory* line);

    // The registered teams; null while there are none.
    CompetitionRegisteredTeamArray* GetRegisteredTeams() const { return m_registeredTeams; }
    // Appends an entry, which the competition then owns; the list is made
    // on first use. False, taking nothing, for null or a full list.
    bool AddRegisteredTeam(CompetitionRegisteredTeam* entry);
    // Removes and deletes every registered entry of the team.
    void RemoveRegisteredTeam(const Team* team);

private:
    bool ReadRegisteredTeams(BufferedDataInputStream& stream);
    bool WriteRegisteredTeams(BufferedDataOutputStream& stream) const;

    uint8_t m_firstByte = 0;
    uint8_t m_secondByte = 0;
    ColourPair m_colours;
    uint16_t m_reputation = 0;
    int8_t m_level = 0;
    RecordRef<Continent> m_continent;
    RecordRef<Nation> m_nation;
    bool m_usesSquadNumbers = false;
    int32_t m_value32 = 0;
    uint16_t m_value16 = 0;
    int16_t m_values16[4] = {};
    CompetitionRegisteredTeamArray* m_registeredTeams = nullptr;
    CompetitionHistoryArray* m_history = nullptr;
};

#endif
