/*
 * Gives the two texts inherited from TextPairLang their roles: the first is the short name and the
 * second the long one.
 */
#ifndef VEX_WORLD_MEDIASOURCELANG_H
#define VEX_WORLD_MEDIASOURCELANG_H

#include "core/CompactString.h"
#include "core/PoolAllocator.h"
#include "world/TextPairLang.h"

// A media source's short and long names in one language.
class MediaSourceLang : public TextPairLang
{
    VEX_DECLARE_POOLED(MediaSourceLang)

public:
    explicit MediaSourceLang(Language* language) : TextPairLang(language) {}

    wxString GetShortName() const { return m_firstText.ToWxString(); }
    // Swapping the two texts here would exchange the names in records already saved.
    void SetShortName(const wxString& text) { m_firstText = text; }
    wxString GetLongName() const { return m_secondText.ToWxString(); }
    void SetLongName(const wxString& text) { m_secondText = text; }
};

#endif
