#ifndef VEX_PEOPLE_INTERNATIONALPLAYERDATA_H
#define VEX_PEOPLE_INTERNATIONALPLAYERDATA_H

#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"
#include "core/Streamable.h"

#include <cstdint>

class DatabaseTables;
class Nation;
class ReferenceVisitor;

// International data of a player: a nation, two dates and two small
// values, with a format version of its own (1 to 12 read, 12 written; 55
// bytes written). Carried from file to file.
class InternationalPlayerData : public Streamable
{
    VEX_DECLARE_POOLED(InternationalPlayerData)

public:
    static constexpr int16_t kFirstObjectVersion = 1;
    static constexpr int16_t kObjectVersion = 12;
    static constexpr uint16_t kFirstVersionWithByte = 1115;

    InternationalPlayerData() = default;
    ~InternationalPlayerData() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    // The nation by its table index.
    void LinkUp(DatabaseTables& database);

    Nation* GetNation() const { return m_nation.Get(); }
    void SetNation(Nation* nation) { m_nation = nation; }
    ShortDate GetFirstDate() const { return m_firstDate; }
    ShortDate GetSecondDate() const { return m_secondDate; }
    int8_t GetObjectVersionByte() const { return m_objectVersionByte; }
    int8_t GetDataVersionByte() const { return m_dataVersionByte; }

private:
    bool ReadTail(BufferedDataInputStream& stream, int16_t objectVersion);

    RecordRef<Nation> m_nation;
    PackedDate m_firstDate;
    PackedDate m_secondDate;
    int8_t m_objectVersionByte = 0;
    int8_t m_dataVersionByte = 0;
};

#endif
