#include "world/ClubCupPoints.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

VEX_IMPLEMENT_POOLED(ClubCupPoints, 100)

ClubCupPoints::~ClubCupPoints() = default;

// A negative count is an empty list here, not a fault: it is read as such
// and written back as 0.
bool ClubCupPoints::Read(BufferedDataInputStream& stream)
{
    int8_t count = 0;
    if (!stream.ReadInt8(count))
        return false;
    for (int i = 0; i < count; ++i) {
        CupYearPoints* entry = new CupYearPoints;
        if (!entry->Read(stream)) {
            delete entry;
            return false;
        }
        m_points.Add(entry);
    }
    return true;
}

bool ClubCupPoints::Write(BufferedDataOutputStream& stream)
{
    return m_points.Write(stream);
}
