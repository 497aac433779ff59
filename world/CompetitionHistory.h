#ifndef VEX_WORLD_COMPETITIONHISTORY_H
#define VEX_WORLD_COMPETITIONHISTORY_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"

#include <cstdint>

class Competition;
class Stadium;
class Team;

// One season of a competition: the year and the teams placed first to
// fifth, and a stadium. A record of its own table; at link-up it attaches
// itself to its competition's history list.
class CompetitionHistory : public DatabaseRecord
{
    VEX_DECLARE_POOLED(CompetitionHistory)

public:
    static constexpr int kTeamCount = 5;

    CompetitionHistory() = default;
    ~CompetitionHistory() override;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;

    Competition* GetCompetition() const { return m_competition.Get(); }
    void SetCompetition(Competition* competition) { m_competition = competition; }
    uint16_t GetYear() const { return m_year; }
    void SetYear(uint16_t year) { m_year = year; }
    // Place 0 is the winner; places 3 and 4 have no editor.
    Team* GetTeam(int place) const { return ValidPlace(place) ? m_teams[place].Get() : nullptr; }
    void SetTeam(int place, Team* team)
    {
        if (ValidPlace(place))
            m_teams[place] = team;
    }
    Team* GetFirstPlacedTeam() const { return GetTeam(0); }
    Team* GetSecondPlacedTeam() const { return GetTeam(1); }
    Team* GetThirdPlacedTeam() const { return GetTeam(2); }
    void SetFirstPlacedTeam(Team* team) { SetTeam(0, team); }
    void SetSecondPlacedTeam(Team* team) { SetTeam(1, team); }
    void SetThirdPlacedTeam(Team* team) { SetTeam(2, team); }
    void SetFourthTeam(Team* team) { SetTeam(3, team); }
    void SetFifthTeam(Team* team) { SetTeam(4, team); }
    Stadium* GetStadium() const { return m_stadium.Get(); }
    void SetStadium(Stadium* stadium) { m_stadium = stadium; }

    // Clears each of the five places that holds the team.
    void RemoveTeam(const Team* team);

private:
    static bool ValidPlace(int place) { return place >= 0 && place < kTeamCount; }

    RecordRef<Competition> m_competition;
    uint16_t m_year = 0;
    RecordRef<Team> m_teams[kTeamCount];
    RecordRef<Stadium> m_stadium;
};

#endif
