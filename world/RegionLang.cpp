/*
 * Reads and writes a region's texts in one language, the name first and then the extra names. If
 * the name fails, the extra names are not touched.
 */
#include "world/RegionLang.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "world/RegionLanguageArray.h"

VEX_IMPLEMENT_POOLED(RegionLang, 1024)
VEX_IMPLEMENT_POOLED(RegionLanguageArray, 25)

RegionLang::~RegionLang() = default;

bool RegionLang::Read(BufferedDataInputStream& stream)
{
    return stream.ReadString(m_name) && m_extraNames.Read(stream);
}

bool RegionLang::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteString(m_name) && m_extraNames.Write(stream);
}
