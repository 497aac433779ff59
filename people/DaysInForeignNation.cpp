/*
 * Streams one pair of nation and day count, and turns the nation's stored ID into a reference at
 * link-up.
 */
#include "people/DaysInForeignNation.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/Nation.h"

VEX_IMPLEMENT_POOLED(DaysInForeignNation, 1024)

DaysInForeignNation::~DaysInForeignNation() = default;

bool DaysInForeignNation::Read(BufferedDataInputStream& stream)
{
    return m_nation.Read(stream) && stream.ReadInt32(m_days);
}

bool DaysInForeignNation::Write(BufferedDataOutputStream& stream)
{
    return m_nation.WriteUniqueId(stream) && stream.WriteInt32(m_days);
}

void DaysInForeignNation::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("DaysInForeignNation.nation", m_nation);
}

void DaysInForeignNation::LinkUp(DatabaseTables& database)
{
    // The file holds a unique ID rather than a table index, so the lookup has to be the one by ID.
    database.ResolveNationIDPointer(m_nation);
}
