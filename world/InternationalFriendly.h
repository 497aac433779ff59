#ifndef VEX_WORLD_INTERNATIONALFRIENDLY_H
#define VEX_WORLD_INTERNATIONALFRIENDLY_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"

#include <cstdint>

class Nation;
class Stadium;

// A friendly match between two nations: home nation, away nation, stadium
// and date. A record of its own table, which owns it; both nations list it.
// Its rows in a nation's list answer relative to that nation (the property
// context): 'athm' whether it plays at home, 'oppo' the other nation.
class InternationalFriendly : public DatabaseRecord
{
    VEX_DECLARE_POOLED(InternationalFriendly)

public:
    InternationalFriendly() = default;
    ~InternationalFriendly() override;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    // Resolves the nations and the stadium, then enters the friendly in
    // both nations' lists: the lists are not stored with the nations.
    bool LinkUp(DatabaseTables& database) override;
    bool GetProperty(uint32_t id, PropertyValue& value) const override;

    Nation* GetHomeNation() const { return m_home.Get(); }
    Nation* GetAwayNation() const { return m_away.Get(); }
    // Used when a friendly is created; the nations' lists do not change.
    void SetHomeNation(Nation* nation) { m_home = nation; }
    void SetAwayNation(Nation* nation) { m_away = nation; }
    const ShortDate& GetDate() const { return m_date; }
    void SetDate(const ShortDate& date) { m_date = date; }
    Stadium* GetStadium() const { return m_stadium.Get(); }
    void SetStadium(Stadium* stadium) { m_stadium = stadium; }

    // Seen from a nation: the away nation when it is the home nation,
    // else the home nation.
    Nation* GetOpponent(const Nation* nation) const;
    bool IsAtHome(const Nation* nation) const { return nation != nullptr && m_home.Get() == nation; }
    // Replaces the nation the context nation plays against, moving the
    // friendly from the old opponent's list to the new one's.
    void SetOpponent(const Nation* context, Nation* opponent);
    // Puts the nation at home (flag set) or away, the other nation taking
    // the other side. Both already list the friendly.
    void SetAtHome(Nation* nation, bool atHome);

private:
    RecordRef<Nation> m_home;
    RecordRef<Nation> m_away;
    RecordRef<Stadium> m_stadium;
    ShortDate m_date;
};

#endif
