/*
 * Keeps a retirement date for a person, who is stored by unique ID and found again at link-up. The
 * playing flag chooses which of the person's two retirement links receives this record.
 */
#include "people/Retirement.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/ActualPerson.h"

VEX_IMPLEMENT_POOLED(Retirement, 1200)

bool Retirement::CreateNew()
{
    m_date = ShortDate();
    m_playing = true;
    return DatabaseRecord::CreateNew();
}

bool Retirement::Read(BufferedDataInputStream& stream)
{
    if (!m_person.Read(stream) || !m_date.Read(stream))
        return false;
    // An older file has no flag byte, so nothing is read and m_playing keeps the value it had,
    // true in a fresh record.
    if (stream.GetDataVersion() >= kPlayingFlagVersion && !stream.ReadBool(m_playing))
        return false;
    return DatabaseRecord::Read(stream);
}

bool Retirement::Write(BufferedDataOutputStream& stream)
{
    return m_person.WriteUniqueId(stream) && m_date.Write(stream) && stream.WriteBool(m_playing) &&
           DatabaseRecord::Write(stream);
}

void Retirement::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Retirement.person", m_person);
}

bool Retirement::LinkUp(DatabaseTables& database)
{
    Person* person = database.ResolvePersonIDPointer(m_person);
    // Without a person, or with one who is not an ActualPerson, no link is set, yet link-up still
    // succeeds.
    if (person != nullptr && person->IsActualPerson()) {
        ActualPerson* actual = person->AsActualPerson();
        if (m_playing)
            actual->SetPlayingRetirement(this);
        else
            actual->SetNonPlayingRetirement(this);
    }
    return true;
}
