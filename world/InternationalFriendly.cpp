/*
 * Stores, links and edits a friendly between two nations. Reading leaves the references unresolved
 * until LinkUp turns them into pointers and enters the friendly in both nations' lists. After that
 * SetOpponent keeps those lists in step, while SetAtHome only rearranges the sides.
 */
#include "world/InternationalFriendly.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ListedDate.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "world/Nation.h"
#include "world/Stadium.h"

VEX_IMPLEMENT_POOLED(InternationalFriendly, 50)

InternationalFriendly::~InternationalFriendly() = default;

bool InternationalFriendly::CreateNew()
{
    m_home = nullptr;
    m_away = nullptr;
    m_stadium = nullptr;
    return DatabaseRecord::CreateNew();
}

// The same body in every data version and in client_db.dat.
bool InternationalFriendly::Read(BufferedDataInputStream& stream)
{
    // The chain fixes the field order on file and stops at the first failure; Write must keep the
    // same order, base record last.
    return m_home.Read(stream) && m_away.Read(stream) && m_stadium.Read(stream) && m_date.Read(stream) &&
           DatabaseRecord::Read(stream);
}

bool InternationalFriendly::Write(BufferedDataOutputStream& stream)
{
    return m_home.WriteIndex(stream) && m_away.WriteIndex(stream) && m_stadium.WriteIndex(stream) &&
           m_date.Write(stream) && DatabaseRecord::Write(stream);
}

void InternationalFriendly::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("InternationalFriendly.home", m_home);
    visitor.Write("InternationalFriendly.away", m_away);
    visitor.Write("InternationalFriendly.stadium", m_stadium);
}

bool InternationalFriendly::LinkUp(DatabaseTables& database)
{
    database.ResolveNationPointer(m_home);
    database.ResolveNationPointer(m_away);
    database.ResolveStadiumPointer(m_stadium);
    // Attaching needs the pointers resolved above; a side without a nation is skipped.
    if (Nation* home = m_home.Get())
        home->AttachFriendly(this);
    if (Nation* away = m_away.Get())
        away->AttachFriendly(this);
    return true;
}

bool InternationalFriendly::GetProperty(uint32_t id, PropertyValue& value) const
{
    const Propertied* context = GetPropertyContext();
    // Without a context, or with one that isn't the home nation, this is false: 'athm' answers
    // false and 'oppo' gives the home nation.
    const bool contextAtHome = context != nullptr && m_home.Get() != nullptr &&
                               context == static_cast<const Propertied*>(m_home.Get());
    if (id == vex::FourCC("athm"))
        value.SetBool(contextAtHome);
    else if (id == vex::FourCC("oppo"))
        value.SetRecord(contextAtHome ? m_away.Get() : m_home.Get());
    else if (id == vex::FourCC("date"))
        vex::SetListedDate(value, m_date);
    else if (id == vex::FourCC("stad"))
        value.SetRecord(m_stadium.Get());
    else
        return DatabaseRecord::GetProperty(id, value);
    return true;
}

Nation* InternationalFriendly::GetOpponent(const Nation* nation) const
{
    return IsAtHome(nation) ? m_away.Get() : m_home.Get();
}

void InternationalFriendly::SetOpponent(const Nation* context, Nation* opponent)
{
    // With A at home to B, SetOpponent(A, C) picks the away side, takes the friendly off B's list
    // and puts it on C's. The old nation must be fetched before the reference is overwritten.
    RecordRef<Nation>& replaced = IsAtHome(context) ? m_away : m_home;
    if (Nation* old = replaced.Get())
        old->DetachFriendly(this);
    replaced = opponent;
    if (opponent != nullptr)
        opponent->AttachFriendly(this);
}

void InternationalFriendly::SetAtHome(Nation* nation, bool atHome)
{
    // Fetched before either side is assigned, because GetOpponent compares with m_home. With A at
    // home to B, SetAtHome(B, true) finds A, then stores B at home and A away.
    Nation* other = GetOpponent(nation);
    m_home = atHome ? nation : other;
    m_away = atHome ? other : nation;
}
