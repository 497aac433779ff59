#ifndef VEX_WORLD_CITYLANG_H
#define VEX_WORLD_CITYLANG_H

#include "core/PoolAllocator.h"
#include "world/TextPairLang.h"

// A city's name and the word for its citizens in one language.
class CityLang : public TextPairLang
{
    VEX_DECLARE_POOLED(CityLang)

public:
    explicit CityLang(Language* language) : TextPairLang(language) {}

    const wxString& GetName() const { return m_firstText; }
    void SetName(const wxString& text) { m_firstText = text; }
    const wxString& GetCitizenDescription() const { return m_secondText; }
    void SetCitizenDescription(const wxString& text) { m_secondText = text; }
};

#endif
