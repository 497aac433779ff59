/*
 * Loads, saves and edits the referee part of a person, including two owned lists of competitions.
 * A list exists only once it has entries to hold, so null stands for no competitions and each
 * method that uses a list allows for it. After Read the city and the competitions are still file
 * references, and LinkUp turns them into records. The referee and assistant methods are thin pairs
 * over shared static helpers that take the list as a parameter.
 */
#include "people/Official.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBRecordArray.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/CompetitionUniqueArray.h"
#include "world/City.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"

VEX_IMPLEMENT_POOLED(Official, 1024)

Official::~Official()
{
    // The part owns both lists, which is why it cannot be copied; deleting a null list does
    // nothing.
    delete m_refereeCompetitions;
    delete m_assistantCompetitions;
}

bool Official::Read(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!m_city.Read(stream) || !stream.ReadInt16(m_currentAbility) || !stream.ReadInt16(m_potentialAbility) ||
        !stream.ReadInt16(m_reputation))
        return false;
    for (int8_t& attribute : m_attributes) {
        if (!stream.ReadInt8(attribute))
            return false;
    }
    if (!stream.ReadBool(m_fifaOfficial) || !stream.ReadBool(m_continentalOfficial) ||
        !stream.ReadBool(m_assistantRefereeOnly))
        return false;
    // Data up to version 1019 has four extra bytes here. They are skipped, not kept, and Write
    // does not put them back.
    if (version <= kLastVersionWithOldWord && !stream.SkipInt32())
        return false;
    if (!stream.ReadExpectedUInt8(0, true) || !ReadList(stream, m_refereeCompetitions) ||
        !ReadList(stream, m_assistantCompetitions))
        return false;
    // Before version 1067 the part ends without a date; that counts as success and m_date keeps
    // its earlier value.
    return version < kFirstVersionWithDate || m_date.Read(stream);
}

// A list read empty is not kept; one that fails stays with the part.
bool Official::ReadList(BufferedDataInputStream& stream, CompetitionUniqueArray*& list)
{
    // Frees the list of an earlier read, so that reading into the same part again does not leak
    // it.
    delete list;
    list = new CompetitionUniqueArray;
    if (!list->Read(stream))
        return false;
    if (list->GetCount() == 0) {
        delete list;
        list = nullptr;
    }
    return true;
}

bool Official::Write(BufferedDataOutputStream& stream)
{
    if (!m_city.WriteIndex(stream) || !stream.WriteInt16(m_currentAbility) || !stream.WriteInt16(m_potentialAbility) ||
        !stream.WriteInt16(m_reputation))
        return false;
    for (int8_t attribute : m_attributes) {
        if (!stream.WriteInt8(attribute))
            return false;
    }
    // The fixed fields take 4 + 6 + 7 + 3 + 1 + 4 = 25 bytes. With two referee competitions and
    // one assistant competition the lists add 9 and 5, giving 39.
    return stream.WriteBool(m_fifaOfficial) && stream.WriteBool(m_continentalOfficial) &&
           stream.WriteBool(m_assistantRefereeOnly) && stream.WriteUInt8(0) &&
           WriteList(stream, m_refereeCompetitions) && WriteList(stream, m_assistantCompetitions) &&
           m_date.Write(stream);
}

void Official::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Official.city", m_city);
    visitor.Write("Official.refereeCompetitions", m_refereeCompetitions);
    visitor.Write("Official.assistantCompetitions", m_assistantCompetitions);
}

bool Official::WriteList(BufferedDataOutputStream& stream, CompetitionUniqueArray* list)
{
    // A null list becomes a single count byte of 0, which ReadList turns back into null.
    return list != nullptr ? list->Write(stream) : stream.WriteUInt8(0);
}

void Official::LinkUp(DatabaseTables& database)
{
    database.ResolveCityPointer(m_city);
    const CompetitionTable& competitions = *database.GetCompetitionTable();
    if (m_refereeCompetitions != nullptr)
        m_refereeCompetitions->LinkUp(competitions);
    if (m_assistantCompetitions != nullptr)
        m_assistantCompetitions->LinkUp(competitions);
}

void Official::RemoveCity(const City* city)
{
    // A pending reference has not been resolved to a city yet, so there is no record to compare.
    if (!m_city.IsPending() && m_city.Get() == city)
        m_city = nullptr;
}

// Takes the pointer by reference so that a list created here is stored in the member. The new list
// stays even if Add then refuses the competition.
bool Official::AddTo(CompetitionUniqueArray*& list, Competition* competition)
{
    if (list == nullptr)
        list = new CompetitionUniqueArray;
    return list->Add(competition, true);
}

bool Official::AddRefereeCompetition(Competition* competition)
{
    return AddTo(m_refereeCompetitions, competition);
}

bool Official::AddAssistantCompetition(Competition* competition)
{
    return AddTo(m_assistantCompetitions, competition);
}

void Official::RemoveRefereeCompetition(Competition* competition)
{
    if (m_refereeCompetitions != nullptr)
        m_refereeCompetitions->Remove(competition);
}

void Official::RemoveAssistantCompetition(Competition* competition)
{
    if (m_assistantCompetitions != nullptr)
        m_assistantCompetitions->Remove(competition);
}

namespace {

// Leaves what records already holds, so a caller can gather both lists into one array.
void AppendAll(const CompetitionUniqueArray* list, DBRecordArray& records)
{
    if (list == nullptr)
        return;
    for (size_t i = 0; i < list->GetCount(); ++i)
        records.Add(list->GetAt(i));
}

} // namespace

void Official::GetRefereeCompetitions(DBRecordArray& records) const
{
    AppendAll(m_refereeCompetitions, records);
}

void Official::GetAssistantCompetitions(DBRecordArray& records) const
{
    AppendAll(m_assistantCompetitions, records);
}
