#ifndef VEX_PEOPLE_PLAYINGHISTORYENTRY_H
#define VEX_PEOPLE_PLAYINGHISTORYENTRY_H

#include "core/PoolAllocator.h"
#include "core/Propertied.h"
#include "core/RecordRef.h"

#include <cstdint>

class BufferedDataInputStream;
class BufferedDataOutputStream;
class Competition;
class DatabaseTables;
class ReferenceVisitor;
class Team;

// One line of a player's career: a season at a team. The lines live only in
// the playing history files, which refer to teams and competitions by
// unique ID.
//
// On file: u16 year, u8 on loan, u8 apps, u8 goals, int32 fee, int32 team
// ID, then int32 competition ID (data version 1021 on) and the kept byte
// (1106 on). The version is the history index file's.
class PlayingHistoryEntry : public Propertied
{
    VEX_DECLARE_POOLED(PlayingHistoryEntry)

public:
    static constexpr uint16_t kDefaultYear = 2005;
    static constexpr uint8_t kNoCount = 255; // apps or goals not recorded
    static constexpr int32_t kNoFee = -1;
    static constexpr uint16_t kCompetitionVersion = 1021;
    static constexpr uint16_t kKeptByteVersion = 1106;

    PlayingHistoryEntry() = default;

    // The history files read and write the lines straight, never through
    // a base class, so a line carries one virtual table (for its
    // properties) and not two.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    // 'year', 'club' (the line's team), 'phol', and 'phap', 'phgl', 'phtf'
    // as integers, or the text "-" while not recorded.
    bool GetProperty(uint32_t id, PropertyValue& value) const override;

    // Turns the stored unique IDs into the team and the competition.
    bool LinkUp(DatabaseTables& database);

    uint16_t GetYear() const { return m_year; }
    // Both setters derive the competition again from the team's history.
    void SetYear(uint16_t year);
    Team* GetTeam() const { return m_team.Get(); }
    void SetTeam(Team* team);
    Competition* GetCompetition() const { return m_competition.Get(); }
    void SetCompetition(Competition* competition) { m_competition = competition; }
    // The division the line's team played in that year, or none.
    void UpdateCompetition();

    bool IsOnLoan() const { return m_onLoan; }
    void SetOnLoan(bool onLoan) { m_onLoan = onLoan; }
    uint8_t GetApps() const { return m_apps; }
    void SetApps(uint8_t apps) { m_apps = apps; }
    uint8_t GetGoals() const { return m_goals; }
    void SetGoals(uint8_t goals) { m_goals = goals; }
    int32_t GetTransferFee() const { return m_transferFee; }
    void SetTransferFee(int32_t fee) { m_transferFee = fee; }
    uint8_t GetKeptByte() const { return m_keptByte; }
    uint8_t GetSpareByte() const { return m_spareByte; }
    void SetSpareByte(uint8_t value) { m_spareByte = value; }

private:
    // Widest first, so that no byte is padding.
    RecordRef<Team> m_team;
    RecordRef<Competition> m_competition;
    int32_t m_transferFee = kNoFee;
    uint16_t m_year = kDefaultYear;
    bool m_onLoan = false;
    uint8_t m_apps = kNoCount;
    uint8_t m_goals = kNoCount;
    uint8_t m_keptByte = 0;
    uint8_t m_spareByte = 0; // never written
};

#endif
