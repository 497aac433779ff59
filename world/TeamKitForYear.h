#ifndef VEX_WORLD_TEAMKITFORYEAR_H
#define VEX_WORLD_TEAMKITFORYEAR_H

#include "core/ColourPair.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <cstdint>

class Competition;
class DatabaseTables;
class ReferenceVisitor;

// A kit a club or nation wears in one year. Nothing edits it: it is
// carried from the file to the next save.
class TeamKitForYear : public Streamable
{
    VEX_DECLARE_POOLED(TeamKitForYear)
public:
    // The last two fields are stored from this data version on.
    static constexpr uint16_t kFirstVersionWithCompetition = 1049;

    TeamKitForYear() = default;
    ~TeamKitForYear() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    void ResolveLinks(DatabaseTables& database);

    const ColourPair& GetKit() const { return m_kit; }
    ColourPair& GetKit() { return m_kit; }
    uint16_t GetYear() const { return m_year; }
    void SetYear(uint16_t year) { m_year = year; }
    Competition* GetCompetition() const { return m_competition; }
    void SetCompetition(Competition* competition) { m_competition = competition; }

private:
    ColourPair m_kit;
    int8_t m_byte1 = 0;
    bool m_flag = true;
    uint16_t m_year = 1900;
    int8_t m_byte2 = 0;
    RecordRef<Competition> m_competition;
};

#endif
