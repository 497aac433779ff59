/*
 * Carries a shared name through creation, loading, linking and saving, and counts its users. Read
 * and Write pass through the fields in the same order, ending with the base record. AddReference
 * and ReleaseReference move the count, which ComparePersonNames then uses to order the names of
 * one nation.
 */
#include "people/PersonName.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/Nation.h"

VEX_IMPLEMENT_POOLED(PersonName, 1024)

PersonName::~PersonName() = default;

bool PersonName::CreateNew()
{
    m_count = 0;
    m_nation = nullptr;
    return DatabaseRecord::CreateNew();
}

bool PersonName::Read(BufferedDataInputStream& stream)
{
    // Read only to move the stream past it; the value is dropped.
    uint16_t storedCount = 0;
    if (!stream.ReadString(m_text) || !stream.ReadUInt16(storedCount))
        return false;
    // Up to version 1018 the nation follows the count directly; from 1019 on this byte lies
    // between them. Write puts it in unconditionally.
    if (stream.GetDataVersion() > kLastVersionWithoutReserved && !stream.ReadExpectedUInt8(0, true))
        return false;
    if (!m_nation.Read(stream))
        return false;
    m_count = 0;
    return DatabaseRecord::Read(stream);
}

bool PersonName::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteString(m_text) && stream.WriteUInt16(m_count) && stream.WriteUInt8(0) &&
           m_nation.WriteIndex(stream) && DatabaseRecord::Write(stream);
}

void PersonName::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("PersonName.nation", m_nation);
}

bool PersonName::LinkUp(DatabaseTables& database)
{
    database.ResolveNationPointer(m_nation);
    return true;
}

void PersonName::AddReference()
{
    // Without this test 65535 + 1 would wrap to 0, and a name in wide use would look unused.
    if (m_count != kFullCount)
        ++m_count;
}

uint16_t PersonName::ReleaseReference()
{
    // A count of 0 stays 0; wrapping to 65535 would mark the name as full.
    if (m_count != kFullCount && m_count != 0)
        --m_count;
    return m_count;
}

int ComparePersonNames(const PersonName* a, const PersonName* b)
{
    const Nation* nationA = a->GetNation();
    const Nation* nationB = b->GetNation();
    if (nationA != nationB) {
        if (nationA == nullptr)
            return -1;
        if (nationB == nullptr)
            return 1;
        const int64_t difference =
            static_cast<int64_t>(nationA->GetTableIndex()) - static_cast<int64_t>(nationB->GetTableIndex());
        return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
    }
    // Two 16-bit counts cannot overflow an int: 3 users in a against 10 in b gives 7, so a goes
    // after b.
    return static_cast<int>(b->GetReferenceCount()) - static_cast<int>(a->GetReferenceCount());
}
