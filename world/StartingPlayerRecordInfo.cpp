/*
 * Keeps two people by reference and by name. Read stores the references, LinkUp resolves them by
 * unique ID, and the setters copy the names at the moment a person is assigned. When a person is
 * deleted, RefersToPerson refreshes the names and drops the reference, so the names outlast the
 * record.
 */
#include "world/StartingPlayerRecordInfo.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/Person.h"
#include "world/PersonContracts.h"

VEX_IMPLEMENT_POOLED(StartingPlayerRecordInfo, 1024)

StartingPlayerRecordInfo::~StartingPlayerRecordInfo() = default;

bool StartingPlayerRecordInfo::Read(BufferedDataInputStream& stream)
{
    // Both references and values come before the four names, so the entries cannot be read one
    // whole entry at a time.
    return m_first.person.Read(stream) && stream.ReadUInt16(m_first.value) && m_second.person.Read(stream)
        && stream.ReadUInt16(m_second.value) && stream.ReadString(m_first.firstName)
        && stream.ReadString(m_first.secondName) && stream.ReadString(m_second.firstName)
        && stream.ReadString(m_second.secondName);
}

bool StartingPlayerRecordInfo::Write(BufferedDataOutputStream& stream)
{
    // People are stored by unique ID, not by table index, which matches the ID lookup in LinkUp.
    return m_first.person.WriteUniqueId(stream) && stream.WriteUInt16(m_first.value)
        && m_second.person.WriteUniqueId(stream) && stream.WriteUInt16(m_second.value)
        && stream.WriteString(m_first.firstName) && stream.WriteString(m_first.secondName)
        && stream.WriteString(m_second.firstName) && stream.WriteString(m_second.secondName);
}

void StartingPlayerRecordInfo::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("StartingPlayerRecordInfo.firstPerson", m_first.person);
    visitor.Write("StartingPlayerRecordInfo.secondPerson", m_second.person);
}

void StartingPlayerRecordInfo::LinkUp(DatabaseTables& database)
{
    database.ResolvePersonIDPointer(m_first.person);
    database.ResolvePersonIDPointer(m_second.person);
}

bool StartingPlayerRecordInfo::RefersToPerson(Person* person)
{
    if (person == nullptr)
        return false;
    // Both entries are checked, as the same person may fill both.
    for (Entry* entry : { &m_first, &m_second }) {
        if (entry->person.Get() == person) {
            // The names are copied while the reference still stands, because CopyNames reads them
            // through it. SetPerson(nullptr) would not do here: it clears the reference first and
            // then overwrites the names.
            entry->CopyNames();
            entry->person = nullptr;
        }
    }
    return false;
}

bool StartingPlayerRecordInfo::IsEmpty() const
{
    // A leftover name or a value other than zero is enough to keep the item from being empty, even
    // with both references gone.
    return m_first.person.Get() == nullptr && m_second.person.Get() == nullptr && m_first.firstName.empty()
        && m_first.secondName.empty() && m_second.firstName.empty() && m_second.secondName.empty()
        && m_first.value == 0 && m_second.value == 0;
}

void StartingPlayerRecordInfo::Entry::SetPerson(Person* target)
{
    person = target;
    CopyNames();
}

void StartingPlayerRecordInfo::Entry::CopyNames()
{
    wxString first;
    wxString second;
    vex::GetPersonNames(person.Get(), first, second);
    firstName = first;
    secondName = second;
}
