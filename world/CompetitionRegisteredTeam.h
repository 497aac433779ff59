/*
 * Couples a team reference with two plain numbers, for CompetitionRegisteredTeamArray to own, link
 * and remove by team. An entry read from file should be asked for its team only after LinkUp.
 */
#ifndef VEX_WORLD_COMPETITIONREGISTEREDTEAM_H
#define VEX_WORLD_COMPETITIONREGISTEREDTEAM_H

#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <cstdint>

class DatabaseTables;
class ReferenceVisitor;
class Team;

// One team registered for a competition, with the year it is registered
// for and a value the editor keeps unchanged.
class CompetitionRegisteredTeam : public Streamable
{
    VEX_DECLARE_POOLED(CompetitionRegisteredTeam)

public:
    CompetitionRegisteredTeam() = default;
    ~CompetitionRegisteredTeam() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    void LinkUp(DatabaseTables& database);

    Team* GetTeam() const { return m_team.Get(); }
    void SetTeam(Team* team) { m_team = team; }
    uint16_t GetYear() const { return m_year; }
    void SetYear(uint16_t year) { m_year = year; }
    // There is no setter: the value changes through Read alone.
    int8_t GetValue() const { return m_value; }

private:
    RecordRef<Team> m_team;
    // Year of an entry that is built in the editor, until SetYear or Read replaces it.
    uint16_t m_year = 2007;
    int8_t m_value = 0;
};

#endif
