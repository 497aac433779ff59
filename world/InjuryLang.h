#ifndef VEX_WORLD_INJURYLANG_H
#define VEX_WORLD_INJURYLANG_H

#include "core/CompactString.h"
#include "core/PoolAllocator.h"
#include "world/TextPairLang.h"

// An injury's name and the form used inside sentences, in one language.
class InjuryLang : public TextPairLang
{
    VEX_DECLARE_POOLED(InjuryLang)

public:
    explicit InjuryLang(Language* language) : TextPairLang(language) {}

    wxString GetName() const { return m_firstText.ToWxString(); }
    void SetName(const wxString& text) { m_firstText = text; }
    wxString GetSentenceName() const { return m_secondText.ToWxString(); }
    void SetSentenceName(const wxString& text) { m_secondText = text; }
};

#endif
