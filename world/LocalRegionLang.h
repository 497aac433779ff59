#ifndef VEX_WORLD_LOCALREGIONLANG_H
#define VEX_WORLD_LOCALREGIONLANG_H

#include "core/PoolAllocator.h"
#include "world/TextPairLang.h"

// A local region's two names in one language.
class LocalRegionLang : public TextPairLang
{
    VEX_DECLARE_POOLED(LocalRegionLang)

public:
    explicit LocalRegionLang(Language* language) : TextPairLang(language) {}

    const wxString& GetFirstName() const { return m_firstText; }
    void SetFirstName(const wxString& text) { m_firstText = text; }
    const wxString& GetSecondName() const { return m_secondText; }
    void SetSecondName(const wxString& text) { m_secondText = text; }
};

#endif
