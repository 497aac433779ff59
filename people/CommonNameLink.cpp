/*
 * Stores a tie between two names as two references and a flag, and resolves the references after
 * loading. Read must come before LinkUp, because the flag it reads selects the table for the first
 * reference.
 */
#include "people/CommonNameLink.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/PersonName.h"

VEX_IMPLEMENT_POOLED(CommonNameLink, 1024)

CommonNameLink::~CommonNameLink() = default;

bool CommonNameLink::Read(BufferedDataInputStream& stream)
{
    return m_name.Read(stream) && stream.ReadBool(m_firstName) && m_commonName.Read(stream);
}

bool CommonNameLink::Write(BufferedDataOutputStream& stream)
{
    return m_name.WriteIndex(stream) && stream.WriteBool(m_firstName) && m_commonName.WriteIndex(stream);
}

void CommonNameLink::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("CommonNameLink.name", m_name);
    visitor.Write("CommonNameLink.commonName", m_commonName);
}

bool CommonNameLink::LinkUp(DatabaseTables& database)
{
    // The stored index does not tell which table it belongs to; the same number is valid in
    // either.
    if (m_firstName)
        database.ResolveFirstNamePointer(m_name);
    else
        database.ResolveSecondNamePointer(m_name);
    database.ResolveCommonNamePointer(m_commonName);
    return true;
}

bool CommonNameLink::Names(const PersonName* name) const
{
    // An end that is still pending never matches, so a search by name finds a link only through
    // its resolved ends.
    return (!m_name.IsPending() && m_name.Get() == name) ||
           (!m_commonName.IsPending() && m_commonName.Get() == name);
}
