/*
 * Loads, saves, links up and orders the records that tie a person to a language. Read only takes
 * in the stored references; LinkUp has the database resolve them, so it must run before a loaded
 * link's person or language is used. The comparison goes by table indices as they stand when it is
 * called.
 */
#include "people/PersonLanguageLink.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/ActualPerson.h"
#include "world/Language.h"

VEX_IMPLEMENT_POOLED(PersonLanguageLink, 1024)

PersonLanguageLink::~PersonLanguageLink() = default;

bool PersonLanguageLink::Read(BufferedDataInputStream& stream)
{
    return m_person.Read(stream) && m_language.Read(stream) && stream.ReadInt8(m_proficiency);
}

bool PersonLanguageLink::Write(BufferedDataOutputStream& stream)
{
    return m_person.WriteIndex(stream) && m_language.WriteIndex(stream) && stream.WriteInt8(m_proficiency);
}

void PersonLanguageLink::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("PersonLanguageLink.person", m_person);
    visitor.Write("PersonLanguageLink.language", m_language);
}

bool PersonLanguageLink::LinkUp(DatabaseTables& database)
{
    database.ResolvePersonPointer(m_person);
    database.ResolveLanguagePointer(m_language);
    // Looked up only after the reference has been resolved. A link whose person is absent or not
    // an actual person joins no list, and that does not count as a failure.
    if (Person* person = m_person.Get()) {
        if (ActualPerson* actual = person->AsActualPerson())
            actual->AttachLanguage(this);
    }
    return true;
}

namespace {

// Records present before absent ones, then by table index.
int CompareByIndex(const DatabaseRecord* a, const DatabaseRecord* b)
{
    if (a == b)
        return 0;
    if (a == nullptr)
        return 1;
    if (b == nullptr)
        return -1;
    // Widened to 64 bits because the difference of two 32-bit indices can overflow, as 2147483647
    // - (-1) would.
    const int64_t difference = static_cast<int64_t>(a->GetTableIndex()) - b->GetTableIndex();
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

} // namespace

int ComparePersonLanguageLinks(const PersonLanguageLink* a, const PersonLanguageLink* b)
{
    if (a->GetPerson() != b->GetPerson())
        return CompareByIndex(a->GetPerson(), b->GetPerson());
    if (a->GetLanguage() != b->GetLanguage())
        return CompareByIndex(a->GetLanguage(), b->GetLanguage());
    // The operands are swapped so that the higher proficiency comes first: 20 in a against 5 in b
    // gives 5 - 20 = -15, which puts a before b.
    return static_cast<int>(b->GetProficiency()) - static_cast<int>(a->GetProficiency());
}
