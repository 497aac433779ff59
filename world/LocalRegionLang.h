/*
 * Gives the two texts inherited from TextPairLang the accessors of a local region's names.
 */
#ifndef VEX_WORLD_LOCALREGIONLANG_H
#define VEX_WORLD_LOCALREGIONLANG_H

#include "core/CompactString.h"
#include "core/PoolAllocator.h"
#include "world/TextPairLang.h"

// A local region's two names in one language.
class LocalRegionLang : public TextPairLang
{
    VEX_DECLARE_POOLED(LocalRegionLang)

public:
    // An entry can't be made without naming its language; explicit stops a bare Language pointer
    // from turning into one.
    explicit LocalRegionLang(Language* language) : TextPairLang(language) {}

    wxString GetFirstName() const { return m_firstText.ToWxString(); }
    void SetFirstName(const wxString& text) { m_firstText = text; }
    wxString GetSecondName() const { return m_secondText.ToWxString(); }
    void SetSecondName(const wxString& text) { m_secondText = text; }
};

#endif
