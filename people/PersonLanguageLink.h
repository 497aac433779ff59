#ifndef VEX_PEOPLE_PERSONLANGUAGELINK_H
#define VEX_PEOPLE_PERSONLANGUAGELINK_H

#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <cstdint>

class DatabaseTables;
class Language;
class Person;
class ReferenceVisitor;

// One language a person speaks and how well. Every link belongs to the
// Database's person language table; a person's own list only points at its
// links and is rebuilt when they are linked up. On file, 9 bytes: int32
// person index, int32 language index, s8 proficiency.
class PersonLanguageLink : public Streamable
{
    VEX_DECLARE_POOLED(PersonLanguageLink)

public:
    explicit PersonLanguageLink(Person* person = nullptr) : m_person(person) {}
    ~PersonLanguageLink() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    // Resolves person and language, then joins the person's own list when
    // the person is an actual person.
    bool LinkUp(DatabaseTables& database);

    Person* GetPerson() const { return m_person.Get(); }
    void SetPerson(Person* person) { m_person = person; }
    Language* GetLanguage() const { return m_language.Get(); }
    void SetLanguage(Language* language) { m_language = language; }
    int8_t GetProficiency() const { return m_proficiency; }
    void SetProficiency(int value) { m_proficiency = static_cast<int8_t>(value); }

private:
    RecordRef<Person> m_person;
    RecordRef<Language> m_language;
    int8_t m_proficiency = 0;
};

// The order before saving: by person, then language (links without either
// after the others), then proficiency from high to low.
int ComparePersonLanguageLinks(const PersonLanguageLink* a, const PersonLanguageLink* b);

#endif
