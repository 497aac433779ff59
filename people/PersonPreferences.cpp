/*
 * Owns two optional lists of relationships and treats a missing list as an empty one. Read drops a
 * list that came in empty, Write puts an empty one in place of a missing one, and the Add methods
 * create a list on first use. Removing entries never resets the pointers, so a list can also be
 * present but empty, and the other methods allow for both cases.
 */
#include "people/PersonPreferences.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/ReferenceVisitor.h"
#include "people/Relationship.h"
#include "people/RelationshipArray.h"
#include "people/TeamBlendArray.h"

VEX_IMPLEMENT_POOLED(PersonPreferences, 1024)

namespace {

// Takes the pointer by reference so that the member itself becomes null, not just a copy of it.
template <class List> void DropIfEmpty(List*& list)
{
    if (list != nullptr && list->IsEmpty()) {
        delete list;
        list = nullptr;
    }
}

template <class List> bool WriteListOrEmpty(BufferedDataOutputStream& stream, List* list)
{
    if (list != nullptr)
        return list->Write(stream);
    // Read expects both lists in the stream, so a missing one still has to write its count;
    // skipping it would shift everything after it.
    List empty;
    return empty.Write(stream);
}

} // namespace

PersonPreferences::~PersonPreferences()
{
    DeleteLists();
}

// Serves both the destructor and Read, which may be called on an object that already holds lists.
// The pointers are nulled so that a later call does not delete the same list twice.
void PersonPreferences::DeleteLists()
{
    delete m_relationships;
    m_relationships = nullptr;
    delete m_teamBlend;
    m_teamBlend = nullptr;
}

bool PersonPreferences::Read(BufferedDataInputStream& stream)
{
    // Both lists are attached before they read, so that what was read stays
    // with the person (and is deleted with it) when the read fails.
    DeleteLists();
    m_relationships = new RelationshipArray;
    m_teamBlend = new TeamBlendArray;
    // The relationships come first on file, and the team blend is not read once they have failed.
    // A failure returns before the empty lists are dropped, so both list objects stay attached.
    if (!m_relationships->Read(stream) || !m_teamBlend->Read(stream))
        return false;
    DropIfEmpty(m_relationships);
    DropIfEmpty(m_teamBlend);
    return stream.ReadExpectedInt8(kEndMarker, true);
}

bool PersonPreferences::Write(BufferedDataOutputStream& stream)
{
    return WriteListOrEmpty(stream, m_relationships) && WriteListOrEmpty(stream, m_teamBlend) &&
           stream.WriteInt8(kEndMarker);
}

void PersonPreferences::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Objects("PersonPreferences.relationships", m_relationships);
    visitor.Objects("PersonPreferences.teamBlend", m_teamBlend);
}

bool PersonPreferences::LinkUp(DatabaseTables& database)
{
    if (m_relationships != nullptr)
        m_relationships->LinkUp(database);
    if (m_teamBlend != nullptr)
        m_teamBlend->LinkUp(database);
    return true;
}

uint8_t PersonPreferences::GetRelationshipCount() const
{
    return m_relationships != nullptr ? static_cast<uint8_t>(m_relationships->GetCount()) : 0;
}

Relationship* PersonPreferences::GetRelationshipAt(uint8_t index) const
{
    // Without a list, every index gives null; with one, the list's own GetAt decides.
    return m_relationships != nullptr ? m_relationships->GetAt(index) : nullptr;
}

bool PersonPreferences::AddRelationship(Relationship* relationship)
{
    if (relationship == nullptr)
        return false;
    // Null is the normal state of a person without relationships, so the first add has to create
    // the list.
    if (m_relationships == nullptr)
        m_relationships = new RelationshipArray;
    return m_relationships->Add(relationship);
}

bool PersonPreferences::AddTeamBlend(Relationship* relationship)
{
    if (relationship == nullptr)
        return false;
    if (m_teamBlend == nullptr)
        m_teamBlend = new TeamBlendArray;
    return m_teamBlend->Add(relationship);
}

void PersonPreferences::RemoveRelationshipAt(uint8_t index)
{
    if (m_relationships != nullptr)
        m_relationships->RemoveAt(index);
}

void PersonPreferences::RemoveRelationship(Relationship* relationship)
{
    if (m_relationships != nullptr)
        m_relationships->Remove(relationship);
}

bool PersonPreferences::IsEmpty() const
{
    // Testing for null alone is not enough, because removals can leave a list with nothing in it.
    return (m_relationships == nullptr || m_relationships->IsEmpty()) &&
           (m_teamBlend == nullptr || m_teamBlend->IsEmpty());
}

void PersonPreferences::RemoveReferencesTo(const DatabaseRecord* record)
{
    // The record may be a target in either list, so both are swept. The lists themselves stay
    // allocated even if this empties them.
    if (m_relationships != nullptr)
        m_relationships->RemoveAllTargeting(record);
    if (m_teamBlend != nullptr)
        m_teamBlend->RemoveAllTargeting(record);
}
