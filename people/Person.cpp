/*
 * Provides what all records of the people table share: creation by kind, the flags word on file
 * and the two-step link-up. The link steps do nothing here and are meant to be overridden.
 */
#include "people/Person.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "people/ActualPerson.h"
#include "people/RetiredPerson.h"

Person::~Person() = default;

bool Person::LinkUp(DatabaseTables& database)
{
    LinkUpOwnParts(database);
    CountSharedReferences();
    return true;
}

void Person::LinkUpOwnParts(DatabaseTables&)
{
}

void Person::CountSharedReferences()
{
}

Person* Person::Create(uint8_t kind)
{
    // Relies on the person types being consecutive: 3 passes the range test, 5 matches the retired
    // kind, and 0 or 6 gives null, which callers must check.
    if (kind >= ActualPerson::kNonPlayer && kind <= ActualPerson::kOfficial)
        return new ActualPerson(kind);
    if (kind == RetiredPerson::kStreamKind)
        return new RetiredPerson;
    return nullptr;
}

bool Person::Read(BufferedDataInputStream& stream)
{
    if (!stream.ReadUInt16(m_flags))
        return false;
    if (stream.GetDataVersion() <= kLastVersionWithOldWord && !stream.ReadExpectedUInt16(0, true))
        return false;
    return DatabaseRecord::Read(stream);
}

bool Person::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteUInt16(m_flags) && DatabaseRecord::Write(stream);
}

void Person::GetFullDisplayName(wxString& name) const
{
    // The base has no name to give, so it clears any text the caller's string held before.
    name.clear();
}
