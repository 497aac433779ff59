/*
 * Fills, loads, saves and links one starting injury. Reading leaves the person and injury as
 * references still to be resolved; LinkUp resolves them and then attaches the record to its
 * person, so it has to come after Read.
 */
#include "people/StartingInjury.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/ActualPerson.h"
#include "world/Injury.h"

VEX_IMPLEMENT_POOLED(StartingInjury, 1024)

bool StartingInjury::CreateNew()
{
    ShortDate date;
    date.SetToStartDate();
    m_startDate = date;
    // The start was stored before the month is added, so a start of 1 July would give an end of 1
    // August.
    date.AddMonths(1);
    m_endDate = date;
    m_future = false;
    m_permanent = false;
    m_severity = 0;
    return DatabaseRecord::CreateNew();
}

bool StartingInjury::Read(BufferedDataInputStream& stream)
{
    return m_person.Read(stream) && m_injury.Read(stream) && m_startDate.Read(stream) &&
           m_endDate.Read(stream) && stream.ReadBool(m_future) && stream.ReadBool(m_permanent) &&
           stream.ReadInt8(m_severity) && DatabaseRecord::Read(stream);
}

bool StartingInjury::Write(BufferedDataOutputStream& stream)
{
    // Must keep the order of Read, which differs from the order of the members in the class.
    return m_person.WriteIndex(stream) && m_injury.WriteIndex(stream) &&
           m_startDate.Write(stream) && m_endDate.Write(stream) &&
           stream.WriteBool(m_future) && stream.WriteBool(m_permanent) && stream.WriteInt8(m_severity) &&
           DatabaseRecord::Write(stream);
}

void StartingInjury::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("StartingInjury.person", m_person);
    visitor.Write("StartingInjury.injury", m_injury);
}

bool StartingInjury::LinkUp(DatabaseTables& database)
{
    Person* person = database.ResolvePersonPointer(m_person);
    database.ResolveInjuryPointer(m_injury);
    // Other persons have no list to attach to; the record then stays in its table alone, and
    // linking still succeeds.
    if (person != nullptr && person->IsActualPerson())
        person->AsActualPerson()->AttachStartingInjury(this);
    return true;
}
