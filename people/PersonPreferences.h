#ifndef VEX_PEOPLE_PERSONPREFERENCES_H
#define VEX_PEOPLE_PERSONPREFERENCES_H

#include "core/PoolAllocator.h"
#include "core/Streamable.h"

#include <cstdint>

class DatabaseTables;
class DatabaseRecord;
class ReferenceVisitor;
class Relationship;
class RelationshipArray;
class TeamBlendArray;

// A person's relationships: the list the relationship panels edit and a
// second (team-blend) list that is kept and written back. Either list
// exists only while it holds something, except as read from a file.
//
// On file: u8 count and the relationships, u32 count and the team-blend
// relationships (an absent list is a count of 0), then the marker -1.
class PersonPreferences : public Streamable
{
    VEX_DECLARE_POOLED(PersonPreferences)

public:
    static constexpr int8_t kEndMarker = -1;

    PersonPreferences() = default;
    ~PersonPreferences() override;

    PersonPreferences(const PersonPreferences&) = delete;
    PersonPreferences& operator=(const PersonPreferences&) = delete;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    bool LinkUp(DatabaseTables& database);

    uint8_t GetRelationshipCount() const;
    Relationship* GetRelationshipAt(uint8_t index) const;
    // Takes ownership; false, leaving it with the caller, for null and when
    // the list is full.
    bool AddRelationship(Relationship* relationship);
    // The same for the team blend, which nothing edits (the builder fills
    // it); false, leaving it with the caller, for null and a full list.
    bool AddTeamBlend(Relationship* relationship);
    void RemoveRelationshipAt(uint8_t index);
    void RemoveRelationship(Relationship* relationship);

    // True when neither list holds a relationship.
    bool IsEmpty() const;
    // Drops every relationship of both lists that targets the record.
    void RemoveReferencesTo(const DatabaseRecord* record);

    RelationshipArray* GetRelationships() const { return m_relationships; }
    TeamBlendArray* GetTeamBlend() const { return m_teamBlend; }

private:
    void DeleteLists();

    RelationshipArray* m_relationships = nullptr;
    TeamBlendArray* m_teamBlend = nullptr;
};

#endif
