/*
 * Loads, saves and links one alternative-stadium entry; the references that Read takes in are
 * resolved afterwards by ResolveLinks.
 */
#include "world/AlternativeStadium.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/AlternativeStadiumArray.h"
#include "world/Club.h"
#include "world/Competition.h"
#include "world/Stadium.h"

VEX_IMPLEMENT_POOLED(AlternativeStadium, 50)
VEX_IMPLEMENT_POOLED(AlternativeStadiumArray, 50)

AlternativeStadium::~AlternativeStadium() = default;
AlternativeStadiumArray::~AlternativeStadiumArray() = default;

bool AlternativeStadium::Read(BufferedDataInputStream& stream)
{
    if (!m_stadium.Read(stream) || !m_club.Read(stream) || !m_competition.Read(stream))
        return false;
    // Data before version 1064 ends here and m_value keeps what it held, 0 in a new object; from
    // 1064 on the value follows.
    return stream.GetDataVersion() < kFirstVersionWithValue || stream.ReadUInt16(m_value);
}

bool AlternativeStadium::Write(BufferedDataOutputStream& stream)
{
    // There is no version test, so the value is written every time. Stadium and club go out as
    // indexes but the competition as its unique ID, which is why ResolveLinks uses the ID lookup
    // for it.
    return m_stadium.WriteIndex(stream) && m_club.WriteIndex(stream) && m_competition.WriteUniqueId(stream)
        && stream.WriteUInt16(m_value);
}

void AlternativeStadium::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("AlternativeStadium.stadium", m_stadium);
    visitor.Write("AlternativeStadium.club", m_club);
    visitor.Write("AlternativeStadium.competition", m_competition);
}

void AlternativeStadium::ResolveLinks(DatabaseTables& database)
{
    database.ResolveStadiumPointer(m_stadium);
    database.ResolveClubPointer(m_club);
    database.ResolveCompetitionIDPointer(m_competition);
}
