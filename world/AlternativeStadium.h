/*
 * Ties a stadium to a club and a competition, with a 16-bit number that is carried through load
 * and save.
 */
#ifndef VEX_WORLD_ALTERNATIVESTADIUM_H
#define VEX_WORLD_ALTERNATIVESTADIUM_H

#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <cstdint>

// Declared only, so that including this header does not pull in the record classes; the source
// file includes those it needs.
class Club;
class Competition;
class DatabaseTables;
class ReferenceVisitor;
class Stadium;

// Another ground a club or nation uses for one competition.
class AlternativeStadium : public Streamable
{
    VEX_DECLARE_POOLED(AlternativeStadium)
public:
    // The carried value is stored from this data version on.
    static constexpr uint16_t kFirstVersionWithValue = 1064;

    AlternativeStadium() = default;
    ~AlternativeStadium() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    void ResolveLinks(DatabaseTables& database);

    Stadium* GetStadium() const { return m_stadium; }
    void SetStadium(Stadium* stadium) { m_stadium = stadium; }
    Club* GetClub() const { return m_club; }
    void SetClub(Club* club) { m_club = club; }
    Competition* GetCompetition() const { return m_competition; }
    void SetCompetition(Competition* competition) { m_competition = competition; }
    // No setter goes with this: the number comes in through Read, and an entry loaded from data
    // older than kFirstVersionWithValue into a new object is saved with 0.
    uint16_t GetValue() const { return m_value; }

private:
    RecordRef<Stadium> m_stadium;
    RecordRef<Club> m_club;
    RecordRef<Competition> m_competition;
    uint16_t m_value = 0;
};

#endif
