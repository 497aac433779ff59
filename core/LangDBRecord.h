#ifndef VEX_CORE_LANGDBRECORD_H
#define VEX_CORE_LANGDBRECORD_H

#include "core/Streamable.h"

class Language;

// The base of a record's entry in one language (CityLang, StageNameLang,
// ...). The entry belongs to its language for life; the language itself is
// not stored in the entry's body, which each subclass reads and writes.
class LangDBRecord : public Streamable
{
public:
    explicit LangDBRecord(Language* language) : m_language(language) {}
    ~LangDBRecord() override;

    LangDBRecord(const LangDBRecord&) = delete;
    LangDBRecord& operator=(const LangDBRecord&) = delete;

    Language* GetLanguage() const { return m_language; }

private:
    Language* const m_language;
};

#endif
