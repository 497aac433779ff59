/*
 * Streams one future regen and ties its club reference to the loaded clubs. Read only takes in the
 * stored form, so LinkUp has to follow once the clubs are there.
 */
#include "world/FutureRegen.h"

#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/Club.h"

VEX_IMPLEMENT_POOLED(FutureRegen, 1100)

FutureRegen::~FutureRegen() = default;

bool FutureRegen::Read(BufferedDataInputStream& stream)
{
    for (CompactString& text : m_texts) {
        if (!stream.ReadString(text))
            return false;
    }
    return stream.ReadUInt16(m_value16) && stream.ReadUInt8(m_byte1) && m_club.Read(stream) &&
           stream.ReadUInt8(m_byte2);
}

bool FutureRegen::Write(BufferedDataOutputStream& stream)
{
    for (const CompactString& text : m_texts) {
        if (!stream.WriteString(text))
            return false;
    }
    // The unique ID written here pairs with the lookup by ID in LinkUp, so the two have to change
    // together.
    return stream.WriteUInt16(m_value16) && stream.WriteUInt8(m_byte1) && m_club.WriteUniqueId(stream) &&
           stream.WriteUInt8(m_byte2);
}

void FutureRegen::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("FutureRegen.club", m_club);
}

void FutureRegen::LinkUp(DatabaseTables& database)
{
    database.ResolveClubIDPointer(m_club);
}
