#ifndef VEX_CORE_DATABASELANGUAGEARRAY_H
#define VEX_CORE_DATABASELANGUAGEARRAY_H

#include <cstddef>
#include <vector>

class Language;

// A record's entries in the languages of the database, owned. T is a
// LangDBRecord subclass. The entries are stored in lang_db.dat, one section
// per language, not with the record.
template <class T> class DatabaseLanguageArray
{
public:
    DatabaseLanguageArray() = default;
    virtual ~DatabaseLanguageArray() { DeleteAll(); }

    DatabaseLanguageArray(const DatabaseLanguageArray&) = delete;
    DatabaseLanguageArray& operator=(const DatabaseLanguageArray&) = delete;

    // The first entry of that language, or null.
    T* FindForLanguage(const Language* language) const
    {
        for (T* entry : m_entries) {
            if (entry->GetLanguage() == language)
                return entry;
        }
        return nullptr;
    }

    // Takes ownership; null is refused.
    void Add(T* entry)
    {
        if (entry != nullptr)
            m_entries.push_back(entry);
    }
    size_t GetCount() const { return m_entries.size(); }
    T* GetAt(size_t index) const { return index < m_entries.size() ? m_entries[index] : nullptr; }

    virtual void DeleteAll()
    {
        for (T* entry : m_entries)
            delete entry;
        m_entries.clear();
    }

private:
    std::vector<T*> m_entries;
};

#endif
