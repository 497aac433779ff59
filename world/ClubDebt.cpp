/*
 * Loads, stores, links and resets one debt record. Read leaves a team reference that LinkUp
 * resolves afterwards, and only then does the debt join the team's list, so linking has to follow
 * loading.
 */
#include "world/ClubDebt.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/Team.h"

VEX_IMPLEMENT_POOLED(ClubDebt, 1024)

namespace {

// Data versions from which the two dates are stored.
constexpr uint16_t kVersionFirstDate = 1113;
constexpr uint16_t kVersionSecondDate = 1143;

} // namespace

ClubDebt::~ClubDebt() = default;

bool ClubDebt::CreateNew()
{
    m_team = nullptr;
    m_amount = 0;
    m_monthsLeft = 0;
    m_transferBudget = kNoBudget;
    m_source = 1;
    m_wageBudget = kNoBudget;
    return DatabaseRecord::CreateNew();
}

bool ClubDebt::Read(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!m_team.Read(stream) || !stream.ReadInt32(m_amount) || !stream.ReadUInt16(m_monthsLeft)
        || !stream.ReadInt32(m_transferBudget) || !stream.ReadUInt8(m_source)
        || !stream.ReadInt32(m_wageBudget))
        return false;
    // Each date has its own threshold: version 1120 data holds the first date but not the second,
    // which then keeps the value it had.
    if (version >= kVersionFirstDate && !m_date1.Read(stream))
        return false;
    if (version >= kVersionSecondDate && !m_date2.Read(stream))
        return false;
    return DatabaseRecord::Read(stream);
}

bool ClubDebt::Write(BufferedDataOutputStream& stream)
{
    // Both dates are written with no version test, so the output has the layout Read expects from
    // version 1143 on.
    return m_team.WriteIndex(stream) && stream.WriteInt32(m_amount) && stream.WriteUInt16(m_monthsLeft)
        && stream.WriteInt32(m_transferBudget) && stream.WriteUInt8(m_source)
        && stream.WriteInt32(m_wageBudget) && m_date1.Write(stream) && m_date2.Write(stream)
        && DatabaseRecord::Write(stream);
}

void ClubDebt::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("ClubDebt.team", m_team);
}

bool ClubDebt::LinkUp(DatabaseTables& database)
{
    // A reference that yields no team leaves the debt unlisted, yet the result is still true.
    if (Team* team = database.ResolveTeamPointer(m_team))
        team->AttachDebt(this);
    return true;
}
