/*
 * Joins the staff attribute block to the record base; on file the attributes come first and the
 * trailer second, so Read and Write must keep the same order.
 */
#include "people/NonPlayingData.h"

VEX_IMPLEMENT_POOLED(NonPlayingData, 1024)

NonPlayingData::~NonPlayingData() = default;

bool NonPlayingData::CreateNew()
{
    Reset();
    return DatabaseRecord::CreateNew();
}

bool NonPlayingData::Read(BufferedDataInputStream& stream)
{
    return BaseNonPlayingData::Read(stream) && DatabaseRecord::Read(stream);
}

bool NonPlayingData::Write(BufferedDataOutputStream& stream)
{
    return BaseNonPlayingData::Write(stream) && DatabaseRecord::Write(stream);
}
