/*
 * Streams a player's league data and looks after its two club links. Read takes the clubs as
 * unique IDs, LinkUp resolves them, and RemoveClub clears them when a club goes.
 */
#include "people/MLSPlayerData.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/Club.h"

VEX_IMPLEMENT_POOLED(MLSPlayerData, 1024)

MLSPlayerData::~MLSPlayerData() = default;

bool MLSPlayerData::Read(BufferedDataInputStream& stream)
{
    return stream.ReadUInt8(m_firstByte) && m_firstClub.Read(stream) && m_date.Read(stream) &&
           stream.ReadInt8(m_secondByte) && m_secondClub.Read(stream) && stream.ReadUInt16(m_unsignedValue) &&
           stream.ReadInt16(m_signedValue) && stream.ReadInt8(m_thirdByte);
}

bool MLSPlayerData::Write(BufferedDataOutputStream& stream)
{
    // The clubs are written by unique ID because LinkUp looks them up that way; an index here
    // would be taken for an ID on the next load.
    return stream.WriteUInt8(m_firstByte) && m_firstClub.WriteUniqueId(stream) && m_date.Write(stream) &&
           stream.WriteInt8(m_secondByte) && m_secondClub.WriteUniqueId(stream) &&
           stream.WriteUInt16(m_unsignedValue) && stream.WriteInt16(m_signedValue) && stream.WriteInt8(m_thirdByte);
}

void MLSPlayerData::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("MLSPlayerData.firstClub", m_firstClub);
    visitor.Write("MLSPlayerData.secondClub", m_secondClub);
}

void MLSPlayerData::LinkUp(DatabaseTables& database)
{
    database.ResolveClubIDPointer(m_firstClub);
    database.ResolveClubIDPointer(m_secondClub);
}

void MLSPlayerData::RemoveClub(const Club* club)
{
    // A pending link is not yet resolved to a club, so it is left alone. Each link is tested on
    // its own, since both may name the same club.
    if (!m_firstClub.IsPending() && m_firstClub.Get() == club)
        m_firstClub = nullptr;
    if (!m_secondClub.IsPending() && m_secondClub.Get() == club)
        m_secondClub = nullptr;
}
