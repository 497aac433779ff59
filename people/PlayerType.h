#ifndef VEX_PEOPLE_PLAYERTYPE_H
#define VEX_PEOPLE_PLAYERTYPE_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "people/PlayerTypeLanguageArray.h"
#include "world/LanguageEntries.h"

#include <cstdint>

// A record of the people data carried through unchanged: one value, and a
// value and texts per language. Nothing else refers to it.
//
// On file: u8 value, trailer; the entries live in lang_db.dat.
class PlayerType : public DatabaseRecord, public LanguageEntries<PlayerTypeLang, PlayerTypeLanguageArray>
{
    VEX_DECLARE_POOLED(PlayerType)

public:
    PlayerType() = default;

    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    uint8_t GetValue() const { return m_value; }
    void SetValue(uint8_t value) { m_value = value; }

private:
    uint8_t m_value = 0;
};

#endif
