#ifndef VEX_WORLD_INJURYLANG_H
#define VEX_WORLD_INJURYLANG_H

#include "core/PoolAllocator.h"
#include "world/TextPairLang.h"

// An injury's name and the form used inside sentences, in one language.
class InjuryLang : public TextPairLang
{
    VEX_DECLARE_POOLED(InjuryLang)

public:
    explicit InjuryLang(Language* language) : TextPairLang(language) {}

    const wxString& GetName() const { return m_firstText; }
    void SetName(const wxString& text) { m_firstText = text; }
    const wxString& GetSentenceName() const { return m_secondText; }
    void SetSentenceName(const wxString& text) { m_secondText = text; }
};

#endif
