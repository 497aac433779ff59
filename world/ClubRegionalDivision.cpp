/*
 * Streams and exposes one league and level pair; Read leaves the division as a stored unique ID,
 * and LinkUp then resolves it to a competition.
 */
#include "world/ClubRegionalDivision.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "world/Competition.h"
#include "world/RegionalDivisionArray.h"

VEX_IMPLEMENT_POOLED(ClubRegionalDivision, 1024)
VEX_IMPLEMENT_POOLED(RegionalDivisionArray, 1024)

ClubRegionalDivision::~ClubRegionalDivision() = default;
RegionalDivisionArray::~RegionalDivisionArray() = default;

bool ClubRegionalDivision::Read(BufferedDataInputStream& stream)
{
    // A failed level read stops here and leaves the division as it was.
    return stream.ReadUInt8(m_level) && m_division.Read(stream);
}

bool ClubRegionalDivision::Write(BufferedDataOutputStream& stream)
{
    // The division goes out by unique ID, not by index as in Competition::Write, because LinkUp
    // resolves it with the ID lookup.
    return stream.WriteUInt8(m_level) && m_division.WriteUniqueId(stream);
}

void ClubRegionalDivision::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("ClubRegionalDivision.division", m_division);
}

bool ClubRegionalDivision::GetProperty(uint32_t id, PropertyValue& value) const
{
    if (id == vex::FourCC("divi")) {
        value.SetRecord(m_division.Get());
        return true;
    }
    if (id == vex::FourCC("levl")) {
        value.SetInt(m_level);
        return true;
    }
    // An unknown id leaves value untouched; there is no base class lookup to fall back on.
    return false;
}

void ClubRegionalDivision::LinkUp(DatabaseTables& database)
{
    database.ResolveCompetitionIDPointer(m_division);
}
