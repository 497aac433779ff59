#ifndef VEX_WORLD_LANGUAGEENTRIES_H
#define VEX_WORLD_LANGUAGEENTRIES_H

#include <wx/string.h>

#include <cstddef>

class CompactString;
class Language;

// The language whose names the editor shows (the Database's selected one),
// or null while none is selected.
Language* GetCurrentLanguage();

// Whether a name, lower-cased and accent-folded, contains the search text,
// which the search has already lower-cased and folded.
bool NameContainsSearch(const wxString& name, const wxString& search);
bool NameContainsSearch(const CompactString& name, const wxString& search);

// The names of a record kind whose texts live in lang_db.dat: one entry of
// class Entry per language, kept in an owned list of class List that the
// record creates with itself. The record kinds inherit the six name
// operations from here.
template <class Entry, class List> class LanguageEntries
{
public:
    LanguageEntries() : m_names(new List) {}
    ~LanguageEntries() { delete m_names; }

    LanguageEntries(const LanguageEntries&) = delete;
    LanguageEntries& operator=(const LanguageEntries&) = delete;

    size_t GetLanguageCount() const { return m_names->GetCount(); }
    // The entry at index, or null past the end.
    Entry* GetLanguageAt(size_t index) const { return m_names->GetAt(index); }
    // The first entry of that language, or null.
    Entry* FindLanguageEntry(const Language* language) const
    {
        return language != nullptr ? m_names->FindForLanguage(language) : nullptr;
    }
    Entry* GetCurrentLanguageEntry() const { return FindLanguageEntry(GetCurrentLanguage()); }
    // A new empty entry that belongs to no record; the caller deletes it.
    static Entry* CreateLanguageEntry(Language* language) { return new Entry(language); }
    // Appends a new empty entry without looking for one of that language:
    // reading a language's section twice gives two entries.
    Entry* AddLanguage(Language* language)
    {
        Entry* entry = new Entry(language);
        m_names->Add(entry);
        return entry;
    }

private:
    List* m_names;
};

#endif
