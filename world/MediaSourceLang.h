#ifndef VEX_WORLD_MEDIASOURCELANG_H
#define VEX_WORLD_MEDIASOURCELANG_H

#include "core/PoolAllocator.h"
#include "world/TextPairLang.h"

// A media source's short and long names in one language.
class MediaSourceLang : public TextPairLang
{
    VEX_DECLARE_POOLED(MediaSourceLang)

public:
    explicit MediaSourceLang(Language* language) : TextPairLang(language) {}

    const wxString& GetShortName() const { return m_firstText; }
    void SetShortName(const wxString& text) { m_firstText = text; }
    const wxString& GetLongName() const { return m_secondText; }
    void SetLongName(const wxString& text) { m_secondText = text; }
};

#endif
