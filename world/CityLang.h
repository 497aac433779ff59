#ifndef VEX_WORLD_CITYLANG_H
#define VEX_WORLD_CITYLANG_H

#include "core/CompactString.h"
#include "core/PoolAllocator.h"
#include "world/TextPairLang.h"

// A city's name and the word for its citizens in one language.
class CityLang : public TextPairLang
{
    VEX_DECLARE_POOLED(CityLang)

public:
    explicit CityLang(Language* language) : TextPairLang(language) {}

    wxString GetName() const { return m_firstText.ToWxString(); }
    void SetName(const wxString& text) { m_firstText = text; }
    wxString GetCitizenDescription() const { return m_secondText.ToWxString(); }
    void SetCitizenDescription(const wxString& text) { m_secondText = text; }
};

#endif
