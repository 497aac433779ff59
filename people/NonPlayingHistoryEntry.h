#ifndef VEX_PEOPLE_NONPLAYINGHISTORYENTRY_H
#define VEX_PEOPLE_NONPLAYINGHISTORYENTRY_H

#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/Propertied.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"

#include <cstdint>

class BufferedDataInputStream;
class BufferedDataOutputStream;
class Club;
class DatabaseTables;
class ReferenceVisitor;
class Team;

// One line of a person's career as staff: a post at a team between two
// dates. The lines live only in the non-playing history files, which refer
// to teams by unique ID.
//
// On file, 14 bytes: int32 team ID, date joined, date left (each int16 day,
// u16 year), u8 job, u8 flag.
class NonPlayingHistoryEntry : public Propertied
{
    VEX_DECLARE_POOLED(NonPlayingHistoryEntry)

public:
    NonPlayingHistoryEntry() = default;

    // The history files read and write the lines straight, never through
    // a base class, so a line carries one virtual table (for its
    // properties) and not two.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    // 'club', 'nphb' (the job's label), and 'nphj', 'nphl' as dates, or the
    // text "-" while a date is not set.
    bool GetProperty(uint32_t id, PropertyValue& value) const override;

    // Turns the stored unique ID into the team.
    bool LinkUp(DatabaseTables& database);

    // The club that owns the line's team; none for a nation's team.
    Club* GetClub() const;
    // The club's main team; none for a club without teams or no club.
    void SetClub(Club* club);
    Team* GetTeam() const { return m_team.Get(); }
    void SetTeam(Team* team) { m_team = team; }

    ShortDate GetDateJoined() const { return m_dateJoined; }
    ShortDate GetDateLeft() const { return m_dateLeft; }
    void SetDateJoined(const ShortDate& date) { m_dateJoined = date; }
    void SetDateLeft(const ShortDate& date) { m_dateLeft = date; }
    uint8_t GetJob() const { return m_job; }
    void SetJob(uint8_t job) { m_job = job; }
    bool GetFlag() const { return m_flag; }
    uint8_t GetSpareByte() const { return m_spareByte; }
    void SetSpareByte(uint8_t value) { m_spareByte = value; }

private:
    RecordRef<Team> m_team;
    PackedDate m_dateJoined;
    PackedDate m_dateLeft;
    uint8_t m_job = 0;
    bool m_flag = false;
    uint8_t m_spareByte = 0; // never written
};

#endif
