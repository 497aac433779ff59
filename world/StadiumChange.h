#ifndef VEX_WORLD_STADIUMCHANGE_H
#define VEX_WORLD_STADIUMCHANGE_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"

#include <cstdint>

class Stadium;
class Team;

// A dated change of a stadium: either a team's pending move to another
// stadium (kind 1, held by the moving team) or a change of a stadium's
// capacity (kind 2, listed by the stadium). Changes belong to the stadium
// change table; teams and stadiums only refer to them.
class StadiumChange : public DatabaseRecord
{
    VEX_DECLARE_POOLED(StadiumChange)

public:
    enum Kind : uint8_t
    {
        kTeamMove = 1,
        kCapacityChange = 2
    };

    // For the table loader; Read sets every field.
    StadiumChange() = default;
    // A new capacity change of the stadium, with a fresh unique ID.
    explicit StadiumChange(Stadium* stadium);
    // A new pending move of the team away from its present stadium.
    StadiumChange(Team* team, Stadium* currentStadium);
    ~StadiumChange() override;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    // client_db.dat carries only the record base.
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    // Resolves the references, then attaches the change to its team (a
    // move) or its stadium (a capacity change).
    bool LinkUp(DatabaseTables& database) override;
    bool GetProperty(uint32_t id, PropertyValue& value) const override;

    uint8_t GetKind() const { return m_kind; }
    Team* GetTeam() const { return m_team.Get(); }
    void SetTeam(Team* team) { m_team.Set(team); }
    Stadium* GetCurrentStadium() const { return m_currentStadium.Get(); }
    void SetCurrentStadium(Stadium* stadium) { m_currentStadium.Set(stadium); }
    Stadium* GetNewStadium() const { return m_newStadium.Get(); }
    void SetNewStadium(Stadium* stadium) { m_newStadium.Set(stadium); }
    Stadium* GetAlternativeStadium() const { return m_alternativeStadium.Get(); }
    void SetAlternativeStadium(Stadium* stadium) { m_alternativeStadium.Set(stadium); }
    // Neither a new nor an alternative stadium: a team drops such a move.
    bool IsEmpty() const { return GetNewStadium() == nullptr && GetAlternativeStadium() == nullptr; }

    // A move's leave date; kept and written back for a capacity change.
    const ShortDate& GetFirstDate() const { return m_firstDate; }
    void SetFirstDate(const ShortDate& date) { m_firstDate = date; }
    // When the capacity changes, or when a move's team starts at its new stadium.
    const ShortDate& GetChangeDate() const { return m_changeDate; }
    void SetChangeDate(const ShortDate& date) { m_changeDate = date; }
    uint32_t GetCapacity() const { return m_capacity; }
    void SetCapacity(uint32_t capacity) { m_capacity = capacity; }

private:
    RecordRef<Team> m_team;
    RecordRef<Stadium> m_currentStadium;
    RecordRef<Stadium> m_newStadium;
    ShortDate m_firstDate;
    ShortDate m_changeDate;
    uint32_t m_capacity = 0;
    uint8_t m_kind = kTeamMove;
    RecordRef<Stadium> m_alternativeStadium;
};

#endif
