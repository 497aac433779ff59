#ifndef VEX_PEOPLE_RELATIONSHIP_H
#define VEX_PEOPLE_RELATIONSHIP_H

#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <cstdint>

class DatabaseTables;
class DatabaseRecord;
class Nation;
class ReferenceVisitor;
class Stadium;

// A typed, levelled link from a person, club or nation to one record (a
// person, club, nation, team or stadium) or to nothing. Besides the
// relationships users edit, a person's second nations, a person's
// retirement from international matches and a club's or nation's reserve
// stadium are stored this way.
//
// On file, 8 bytes: u8 target kind, u8 type, s8 level, s8 check byte,
// int32 table index of the target in the table the kind names.
class Relationship : public Streamable
{
    VEX_DECLARE_POOLED(Relationship)

public:
    enum TargetKind : uint8_t
    {
        kTargetNone = 0,
        kTargetClub = 1,
        kTargetNation = 2,
        kTargetPerson = 3,
        kTargetTeam = 4,
        kTargetStadium = 5
    };

    static constexpr uint8_t kTypeSecondNation = 9;
    static constexpr uint8_t kTypeInternationalRetirement = 10;
    static constexpr uint8_t kTypeReserveStadium = 23;
    static constexpr int8_t kFixedLevel = 100;
    static constexpr int8_t kNewCheckByte = -1;

    Relationship() = default;

    bool Read(BufferedDataInputStream& stream) override;
    // A target that is not of the class its kind names (the type changed
    // after the target was chosen) is written as none: its index would
    // name a record of another table.
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;

    // Resolves the target index in the table the kind names; kind 0 and
    // unknown kinds leave no target.
    bool LinkUp(DatabaseTables& database);

    uint8_t GetTargetKind() const { return m_targetKind; }
    uint8_t GetType() const { return m_type; }
    int8_t GetLevel() const { return m_level; }
    int8_t GetCheckByte() const { return m_checkByte; }
    DatabaseRecord* GetTarget() const { return m_target.Get(); }

    void SetLevel(int8_t level) { m_level = level; }
    void SetTarget(DatabaseRecord* target) { m_target = target; }
    // Stores the type and the target kind that goes with it; the target
    // stays as it is.
    void SetType(uint8_t type);
    static uint8_t TargetKindForType(uint8_t type);

    bool IsSecondNation() const { return m_type == kTypeSecondNation; }
    bool IsInternationalRetirement() const { return m_type == kTypeInternationalRetirement; }
    bool IsReserveStadium() const { return m_type == kTypeReserveStadium; }

    // The target seen as the class its kind names; null when the kind is
    // another or the target is not of that class.
    Nation* GetTargetNation() const;
    Stadium* GetTargetStadium() const;
    // Whether the target (if any) is a record of the class the kind names.
    bool TargetMatchesKind() const;

    // The fixed kinds; none of them changes the check byte.
    void MakeSecondNation(Nation* nation);
    void MakeInternationalRetirement();
    void MakeReserveStadium(Stadium* stadium);

private:
    static bool IsValidCheckByte(int8_t value) { return value == 0 || value == -1 || value == 78; }

    uint8_t m_targetKind = kTargetNone;
    uint8_t m_type = 0;
    int8_t m_level = 0;
    int8_t m_checkByte = kNewCheckByte;
    RecordRef<DatabaseRecord> m_target;
};

#endif
