/*
 * Creates, loads, links and saves a ban. Read takes the fields in the order Write puts them out,
 * and LinkUp then resolves the person and attaches the ban to it.
 */
#include "world/Ban.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/ActualPerson.h"
#include "people/Person.h"

VEX_IMPLEMENT_POOLED(Ban, 300)

Ban::~Ban() = default;

bool Ban::CreateNew()
{
    m_person.Set(nullptr);
    // AddMonths moves the date in place, so the start date has to be set first.
    m_endDate.SetToStartDate();
    m_endDate.AddMonths(6);
    m_banType = kGlobalBan;
    m_matches = kNoMatches;
    return DatabaseRecord::CreateNew();
}

bool Ban::Read(BufferedDataInputStream& stream)
{
    return m_person.Read(stream) && m_endDate.Read(stream) && stream.ReadUInt8(m_banType) &&
           stream.ReadInt8(m_matches) && DatabaseRecord::Read(stream);
}

bool Ban::Write(BufferedDataOutputStream& stream)
{
    return m_person.WriteIndex(stream) && m_endDate.Write(stream) && stream.WriteUInt8(m_banType) &&
           stream.WriteInt8(m_matches) && DatabaseRecord::Write(stream);
}

void Ban::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Ban.person", m_person);
}

bool Ban::LinkUp(DatabaseTables& database)
{
    // A ban whose person is missing or is not an ActualPerson joins no list, yet linking still
    // succeeds.
    Person* person = database.ResolvePersonPointer(m_person);
    if (ActualPerson* actual = person != nullptr ? person->AsActualPerson() : nullptr)
        actual->AttachBan(this);
    return true;
}
