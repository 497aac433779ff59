#ifndef VEX_WORLD_TEXTPAIRLANG_H
#define VEX_WORLD_TEXTPAIRLANG_H

#include "core/CompactString.h"
#include "core/LangDBRecord.h"

#include <wx/string.h>

#include <cstdint>

// The per-language entry form that cities, injuries, media sources and
// local regions share: a text and a byte, then a second text and a byte.
// The bytes have no editor; they are kept and written back.
class TextPairLang : public LangDBRecord
{
public:
    explicit TextPairLang(Language* language) : LangDBRecord(language) {}
    ~TextPairLang() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    // Whether the first text, or either text, lower-cased and folded,
    // contains the search text (already in that form).
    bool FirstTextMatches(const wxString& search) const;
    bool EitherTextMatches(const wxString& search) const;

protected:
    CompactString m_firstText;
    CompactString m_secondText;
    int8_t m_firstByte = 0;
    int8_t m_secondByte = 0;
};

#endif
