/*
 * Creates, streams and links the record of an agreed move. Reading fills in person and team
 * references that LinkUp resolves, after which the person is told of the record. The club is not
 * stored: it is derived from the team.
 */
#include "people/FutureTransfer.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/ActualPerson.h"
#include "world/Club.h"
#include "world/Team.h"

VEX_IMPLEMENT_POOLED(FutureTransfer, 200)

bool FutureTransfer::CreateNew()
{
    ShortDate date;
    date.SetToStartDate();
    date.AddYears(1);
    // The default transfer date lies one year after the start date; it is worked out in a
    // ShortDate and then stored packed.
    m_transferDate = date;
    m_fee = -1;
    m_wage = -1;
    m_carried = 0;
    m_contractEndDate = ShortDate();
    m_newJob = 0;
    return DatabaseRecord::CreateNew();
}

bool FutureTransfer::Read(BufferedDataInputStream& stream)
{
    // The order is the file layout and must match Write, with the base's part last. The first
    // failed read stops the chain, leaving later fields as they were.
    return m_person.Read(stream) && m_team.Read(stream) && m_transferDate.Read(stream) &&
           stream.ReadInt32(m_fee) && stream.ReadInt32(m_wage) && stream.ReadInt8(m_carried) &&
           m_contractEndDate.Read(stream) && stream.ReadUInt8(m_newJob) &&
           DatabaseRecord::Read(stream);
}

bool FutureTransfer::Write(BufferedDataOutputStream& stream)
{
    return m_person.WriteIndex(stream) && m_team.WriteIndex(stream) &&
           m_transferDate.Write(stream) && stream.WriteInt32(m_fee) && stream.WriteInt32(m_wage) &&
           stream.WriteInt8(m_carried) && m_contractEndDate.Write(stream) &&
           stream.WriteUInt8(m_newJob) && DatabaseRecord::Write(stream);
}

void FutureTransfer::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("FutureTransfer.person", m_person);
    visitor.Write("FutureTransfer.team", m_team);
}

bool FutureTransfer::LinkUp(DatabaseTables& database)
{
    Person* person = database.ResolvePersonPointer(m_person);
    database.ResolveTeamPointer(m_team);
    // The link back to this record is set here for actual persons; SetPerson changes the record's
    // own side alone.
    if (person != nullptr && person->IsActualPerson())
        person->AsActualPerson()->SetFutureTransfer(this);
    // A person or team that could not be resolved does not fail the link-up.
    return true;
}

Club* FutureTransfer::GetClub() const
{
    const Team* team = m_team.Get();
    return team != nullptr ? team->GetClub() : nullptr;
}

void FutureTransfer::SetClub(Club* club)
{
    // Storing the main team means that a move set by club keeps no other team of that club.
    m_team = club != nullptr ? club->GetMainTeam() : nullptr;
}
