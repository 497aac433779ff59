/*
 * Streams one installments record and keeps it listed with the clubs it names. Read leaves the
 * person and clubs as unique IDs; LinkUp resolves them and adds the record to each club found.
 * SetParties does the same for a record built in memory, and both keep to the rule that a club
 * lists the record while the record names the club.
 */
#include "people/MonthlyInstallments.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/Person.h"
#include "world/Club.h"

VEX_IMPLEMENT_POOLED(MonthlyInstallments, 10)

bool MonthlyInstallments::CreateNew()
{
    m_values[0] = 0;
    m_values[1] = 0;
    return DatabaseRecord::CreateNew();
}

bool MonthlyInstallments::Read(BufferedDataInputStream& stream)
{
    return m_person.Read(stream) && m_firstClub.Read(stream) && m_secondClub.Read(stream) &&
           stream.ReadInt32(m_values[0]) && stream.ReadInt32(m_values[1]) && DatabaseRecord::Read(stream);
}

bool MonthlyInstallments::Write(BufferedDataOutputStream& stream)
{
    // Unique IDs are written, not indices, to match the ID resolvers in LinkUp.
    return m_person.WriteUniqueId(stream) && m_firstClub.WriteUniqueId(stream) &&
           m_secondClub.WriteUniqueId(stream) && stream.WriteInt32(m_values[0]) &&
           stream.WriteInt32(m_values[1]) && DatabaseRecord::Write(stream);
}

void MonthlyInstallments::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("MonthlyInstallments.person", m_person);
    visitor.Write("MonthlyInstallments.firstClub", m_firstClub);
    visitor.Write("MonthlyInstallments.secondClub", m_secondClub);
}

bool MonthlyInstallments::LinkUp(DatabaseTables& database)
{
    database.ResolvePersonIDPointer(m_person);
    if (Club* first = database.ResolveClubIDPointer(m_firstClub))
        first->AddMonthlyInstallments(this);
    if (Club* second = database.ResolveClubIDPointer(m_secondClub))
        second->AddMonthlyInstallments(this);
    return true;
}

void MonthlyInstallments::SetParties(Person* person, Club* first, Club* second)
{
    // The old clubs are told first, while the links still name them; once the links are
    // overwritten, nothing here could find those lists again.
    for (Club* club : {m_firstClub.Get(), m_secondClub.Get()}) {
        if (club != nullptr)
            club->RemoveMonthlyInstallments(this);
    }
    m_person = person;
    m_firstClub = first;
    m_secondClub = second;
    // A null club is stored as no link and skipped here, so a record may have one club or none.
    for (Club* club : {first, second}) {
        if (club != nullptr)
            club->AddMonthlyInstallments(this);
    }
}
