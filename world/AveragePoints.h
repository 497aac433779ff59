#ifndef VEX_WORLD_AVERAGEPOINTS_H
#define VEX_WORLD_AVERAGEPOINTS_H

#include "core/DatabaseRecord.h"
#include "core/EditorDataArray.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"

class Competition;
class Team;

// The average points of a team in a competition: two carried lists of
// numbers. A record of its own table; the team lists its records, rebuilt
// when they are linked.
class AveragePoints : public DatabaseRecord
{
    VEX_DECLARE_POOLED(AveragePoints)
public:
    AveragePoints() = default;
    ~AveragePoints() override;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    // Resolves team and competition and joins the team's list.
    bool LinkUp(DatabaseTables& database) override;

    Team* GetTeam() const { return m_team; }
    void SetTeam(Team* team) { m_team = team; }
    Competition* GetCompetition() const { return m_competition; }
    void SetCompetition(Competition* competition) { m_competition = competition; }
    // Nothing edits the values; the builder fills them.
    const Int8Array& GetByteValues() const { return m_byteValues; }
    Int8Array& GetByteValues() { return m_byteValues; }
    const Int16Array& GetShortValues() const { return m_shortValues; }
    Int16Array& GetShortValues() { return m_shortValues; }

private:
    RecordRef<Team> m_team;
    RecordRef<Competition> m_competition;
    Int8Array m_byteValues;
    Int16Array m_shortValues;
};

#endif
