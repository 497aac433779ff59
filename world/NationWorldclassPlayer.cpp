/*
 * Streams one famous player of a nation and turns its codes into display values. Read and Write
 * share one field order, and LinkUp resolves the person reference afterwards. GetProperty gives
 * the player as a record but the height and type as label text.
 */
#include "world/NationWorldclassPlayer.h"

#include "core/DatabaseTables.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "people/Person.h"
#include "world/WorldclassPlayerLabels.h"

VEX_IMPLEMENT_POOLED(NationWorldclassPlayer, 1024)

NationWorldclassPlayer::~NationWorldclassPlayer() = default;

bool NationWorldclassPlayer::Read(BufferedDataInputStream& stream)
{
    return m_player.Read(stream) && stream.ReadInt8(m_height) && stream.ReadInt16(m_type) &&
           stream.ReadExpectedInt32(0, true) && stream.ReadExpectedInt8(0, true);
}

bool NationWorldclassPlayer::Write(BufferedDataOutputStream& stream)
{
    // The two zeros keep the layout that Read expects, so leaving them out would shift whatever
    // follows in the stream.
    return m_player.WriteIndex(stream) && stream.WriteInt8(m_height) && stream.WriteInt16(m_type) &&
           stream.WriteInt32(0) && stream.WriteInt8(0);
}

void NationWorldclassPlayer::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("NationWorldclassPlayer.player", m_player);
}

bool NationWorldclassPlayer::GetProperty(uint32_t id, PropertyValue& value) const
{
    wxString label;
    if (id == vex::FourCC("nwcp")) {
        value.SetRecord(m_player.Get());
        return true;
    }
    if (id == vex::FourCC("nwds")) {
        // A code without a label makes the query fail, and the value is then left untouched.
        if (!GetWorldclassPlayerTypeName(label, m_type))
            return false;
    } else if (id == vex::FourCC("nwph")) {
        if (!GetWorldclassPlayerHeightName(label, m_height))
            return false;
    } else {
        return false;
    }
    value.SetString(label);
    return true;
}

void NationWorldclassPlayer::LinkUp(DatabaseTables& database)
{
    database.ResolvePersonPointer(m_player);
}
