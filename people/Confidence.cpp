/*
 * Loads, saves and links up the confidence values of a person. Read takes the person as a stored
 * reference; LinkUp resolves it and hands this record to that person, so it must run after
 * loading.
 */
#include "people/Confidence.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/ActualPerson.h"

VEX_IMPLEMENT_POOLED(Confidence, 1024)

bool Confidence::CreateNew()
{
    m_boardConfidence = 0;
    m_fanConfidence = 0;
    return DatabaseRecord::CreateNew();
}

bool Confidence::Read(BufferedDataInputStream& stream)
{
    return m_person.Read(stream) && stream.ReadUInt16(m_boardConfidence) && stream.ReadUInt16(m_fanConfidence) &&
           DatabaseRecord::Read(stream);
}

bool Confidence::Write(BufferedDataOutputStream& stream)
{
    return m_person.WriteIndex(stream) && stream.WriteUInt16(m_boardConfidence) &&
           stream.WriteUInt16(m_fanConfidence) && DatabaseRecord::Write(stream);
}

void Confidence::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Confidence.person", m_person);
}

bool Confidence::LinkUp(DatabaseTables& database)
{
    Person* person = database.ResolvePersonPointer(m_person);
    // A reference that finds nobody, or a person of another kind, leaves the record unattached.
    // That still counts as success, so loading goes on.
    if (person != nullptr && person->IsActualPerson())
        person->AsActualPerson()->SetConfidence(this);
    return true;
}
