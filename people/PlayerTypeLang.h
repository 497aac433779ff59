#ifndef VEX_PEOPLE_PLAYERTYPELANG_H
#define VEX_PEOPLE_PLAYERTYPELANG_H

#include "core/LangDBRecord.h"
#include "core/PoolAllocator.h"
#include "core/StringArray.h"

#include <cstdint>

// A player type's entry in one language: a value and a list of texts, kept
// and written back as read. On file: s8 value, u8 count, the strings.
class PlayerTypeLang : public LangDBRecord
{
    VEX_DECLARE_POOLED(PlayerTypeLang)

public:
    explicit PlayerTypeLang(Language* language) : LangDBRecord(language) {}

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    int8_t GetValue() const { return m_value; }
    void SetValue(int8_t value) { m_value = value; }
    StringArray& GetTexts() { return m_texts; }
    const StringArray& GetTexts() const { return m_texts; }

private:
    int8_t m_value = 0;
    StringArray m_texts;
};

#endif
