/*
 * Streams one language row of a nation, answers property queries about it and links it to its
 * language record. The reference and the percentage byte are read and written in the same order.
 * LinkUp then has the database resolve the reference that Read filled.
 */
#include "world/NationLanguage.h"

#include "core/DatabaseTables.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/ReferenceVisitor.h"
#include "world/Language.h"

VEX_IMPLEMENT_POOLED(NationLanguage, 1024)

NationLanguage::~NationLanguage() = default;

bool NationLanguage::Read(BufferedDataInputStream& stream)
{
    return m_language.Read(stream) && stream.ReadInt8(m_percentage);
}

bool NationLanguage::Write(BufferedDataOutputStream& stream)
{
    return m_language.WriteIndex(stream) && stream.WriteInt8(m_percentage);
}

void NationLanguage::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("NationLanguage.language", m_language);
}

bool NationLanguage::GetProperty(uint32_t id, PropertyValue& value) const
{
    // An unknown id returns false and leaves the value as the caller passed it.
    if (id == vex::FourCC("lang"))
        value.SetRecord(m_language.Get());
    else if (id == vex::FourCC("perc"))
        value.SetInt(m_percentage);
    else
        return false;
    return true;
}

void NationLanguage::LinkUp(DatabaseTables& database)
{
    database.ResolveLanguagePointer(m_language);
}
