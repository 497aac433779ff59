/*
 * Streams one transfer preference as a nation reference followed by its value byte, and has the
 * database resolve the reference in LinkUp. Read and Write must keep the same field order, and
 * both stop at the first field that fails.
 */
#include "world/NationTransferPreference.h"

#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/Nation.h"

VEX_IMPLEMENT_POOLED(NationTransferPreference, 1024)

NationTransferPreference::~NationTransferPreference() = default;

bool NationTransferPreference::Read(BufferedDataInputStream& stream)
{
    return m_nation.Read(stream) && stream.ReadInt8(m_value);
}

bool NationTransferPreference::Write(BufferedDataOutputStream& stream)
{
    return m_nation.WriteIndex(stream) && stream.WriteInt8(m_value);
}

void NationTransferPreference::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("NationTransferPreference.nation", m_nation);
}

void NationTransferPreference::LinkUp(DatabaseTables& database)
{
    database.ResolveNationPointer(m_nation);
}
