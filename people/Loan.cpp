/*
 * Creates, streams and links one loan. Read leaves the person and team as table indices until
 * LinkUp resolves them, and LinkUp is also where the person is handed its loan. Read and Write go
 * through the fields in the order on file, which is not that of the members, so a change to one
 * needs the same change to the other.
 */
#include "people/Loan.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/ActualPerson.h"
#include "world/Club.h"
#include "world/Team.h"

VEX_IMPLEMENT_POOLED(Loan, 1024)

bool Loan::CreateNew()
{
    ShortDate date;
    date.SetToStartDate();
    m_startDate = date;
    // The start date is already stored, so the added year moves only the end date.
    date.AddYears(1);
    m_endDate = date;
    m_flags = 0;
    m_squadNumber = -1;
    m_futureCash = -1;
    m_wagesPercentage = 50;
    return DatabaseRecord::CreateNew();
}

bool Loan::Read(BufferedDataInputStream& stream)
{
    return m_person.Read(stream) && m_team.Read(stream) && m_startDate.Read(stream) &&
           m_endDate.Read(stream) && stream.ReadUInt8(m_flags) && stream.ReadInt8(m_squadNumber) &&
           stream.ReadInt32(m_futureCash) && stream.ReadInt8(m_wagesPercentage) && DatabaseRecord::Read(stream);
}

bool Loan::Write(BufferedDataOutputStream& stream)
{
    return m_person.WriteIndex(stream) && m_team.WriteIndex(stream) && m_startDate.Write(stream) &&
           m_endDate.Write(stream) && stream.WriteUInt8(m_flags) &&
           stream.WriteInt8(m_squadNumber) && stream.WriteInt32(m_futureCash) &&
           stream.WriteInt8(m_wagesPercentage) && DatabaseRecord::Write(stream);
}

void Loan::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Loan.person", m_person);
    visitor.Write("Loan.team", m_team);
}

bool Loan::LinkUp(DatabaseTables& database)
{
    Person* person = database.ResolvePersonPointer(m_person);
    database.ResolveTeamPointer(m_team);
    // Only an actual person is given the loan; for another kind, or when no person is found,
    // linking still succeeds without the back link.
    if (person != nullptr && person->IsActualPerson())
        person->AsActualPerson()->SetLoan(this);
    return true;
}

Club* Loan::GetClub() const
{
    const Team* team = m_team.Get();
    return team != nullptr ? team->GetClub() : nullptr;
}

void Loan::SetClub(Club* club)
{
    m_team = club != nullptr ? club->GetMainTeam() : nullptr;
}

void Loan::SetCanBeRecalled(bool recall)
{
    // Flags 0x05 become 0x01 when cleared and 0x05 again when set. The operators work in int,
    // hence the cast back to a byte.
    m_flags = static_cast<uint8_t>(recall ? (m_flags | kRecallFlag) : (m_flags & ~kRecallFlag));
}
