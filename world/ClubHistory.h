#ifndef VEX_WORLD_CLUBHISTORY_H
#define VEX_WORLD_CLUBHISTORY_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"

#include <cstdint>

class Competition;
class Team;

// One season's league result of a team. A record of the history table;
// the team lists its lines, rebuilt when the lines are linked.
class ClubHistory : public DatabaseRecord
{
    VEX_DECLARE_POOLED(ClubHistory)
public:
    static constexpr uint16_t kNewLineYear = 2005;

    ClubHistory() = default;
    ~ClubHistory() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    // Resolves the division and the team and joins the team's history.
    bool LinkUp(DatabaseTables& database) override;
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    // The defaults of a new line of the team, then a fresh unique ID.
    virtual bool InitForTeam(Team* team);

    Competition* GetDivision() const { return m_division; }
    void SetDivision(Competition* division) { m_division = division; }
    Team* GetTeam() const { return m_team; }
    void SetTeam(Team* team) { m_team = team; }
    uint16_t GetYear() const { return m_year; }
    void SetYear(uint16_t year) { m_year = year; }
    uint8_t GetPosition() const { return m_position; }
    void SetPosition(uint8_t value) { m_position = value; }
    uint8_t GetPlayed() const { return m_played; }
    void SetPlayed(uint8_t value) { m_played = value; }
    uint8_t GetWon() const { return m_won; }
    void SetWon(uint8_t value) { m_won = value; }
    uint8_t GetDrawn() const { return m_drawn; }
    void SetDrawn(uint8_t value) { m_drawn = value; }
    uint8_t GetLost() const { return m_lost; }
    void SetLost(uint8_t value) { m_lost = value; }
    uint16_t GetGoalsFor() const { return m_goalsFor; }
    void SetGoalsFor(uint16_t value) { m_goalsFor = value; }
    uint16_t GetGoalsAgainst() const { return m_goalsAgainst; }
    void SetGoalsAgainst(uint16_t value) { m_goalsAgainst = value; }
    uint16_t GetPoints() const { return m_points; }
    void SetPoints(uint16_t value) { m_points = value; }

private:
    RecordRef<Competition> m_division;
    RecordRef<Team> m_team;
    uint16_t m_year = 0;
    uint8_t m_position = 0;
    uint8_t m_played = 0;
    uint8_t m_won = 0;
    uint8_t m_drawn = 0;
    uint8_t m_lost = 0;
    uint16_t m_goalsFor = 0;
    uint16_t m_goalsAgainst = 0;
    uint16_t m_points = 0;
};

#endif
