#ifndef VEX_PEOPLE_MLSPLAYERDATA_H
#define VEX_PEOPLE_MLSPLAYERDATA_H

#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"
#include "core/Streamable.h"

#include <cstdint>

class Club;
class DatabaseTables;
class ReferenceVisitor;

// League-specific data of a player: two clubs, a date and five small
// values, carried from file to file. On file, 19 bytes; clubs by unique ID.
class MLSPlayerData : public Streamable
{
    VEX_DECLARE_POOLED(MLSPlayerData)

public:
    MLSPlayerData() = default;
    ~MLSPlayerData() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    void LinkUp(DatabaseTables& database);
    // Drops each club link that is the deleted club.
    void RemoveClub(const Club* club);

    Club* GetFirstClub() const { return m_firstClub.Get(); }
    Club* GetSecondClub() const { return m_secondClub.Get(); }
    void SetFirstClub(Club* club) { m_firstClub = club; }
    void SetSecondClub(Club* club) { m_secondClub = club; }
    ShortDate GetDate() const { return m_date; }

private:
    // Widest first, so that no byte is padding.
    RecordRef<Club> m_firstClub;
    RecordRef<Club> m_secondClub;
    PackedDate m_date;
    uint16_t m_unsignedValue = 0;
    int16_t m_signedValue = 0;
    uint8_t m_firstByte = 0;
    int8_t m_secondByte = -1;
    int8_t m_thirdByte = 0;
};

#endif
