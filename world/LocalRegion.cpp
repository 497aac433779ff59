/*
 * Loads, saves and links a region's nation and language. Both references are read unresolved and
 * become usable pointers after LinkUp.
 */
#include "world/LocalRegion.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "world/Language.h"
#include "world/Nation.h"

VEX_IMPLEMENT_POOLED(LocalRegion, 25)

LocalRegion::~LocalRegion() = default;

bool LocalRegion::Read(BufferedDataInputStream& stream)
{
    // Nation, language, base record: Write must follow this order too.
    return m_nation.Read(stream) && m_language.Read(stream) && DatabaseRecord::Read(stream);
}

bool LocalRegion::Write(BufferedDataOutputStream& stream)
{
    return m_nation.WriteIndex(stream) && m_language.WriteIndex(stream) && DatabaseRecord::Write(stream);
}

void LocalRegion::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("LocalRegion.nation", m_nation);
    visitor.Write("LocalRegion.language", m_language);
}

bool LocalRegion::LinkUp(DatabaseTables& database)
{
    // The Language.h and Nation.h includes give the references their complete types.
    database.ResolveNationPointer(m_nation);
    database.ResolveLanguagePointer(m_language);
    return true;
}
