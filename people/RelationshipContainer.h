#ifndef VEX_PEOPLE_RELATIONSHIPCONTAINER_H
#define VEX_PEOPLE_RELATIONSHIPCONTAINER_H

#include <cstdint>

class Relationship;

// How the relationship panels reach the relationships of any holder: a
// person, a club or a nation. A holder without a list answers as for an
// empty one and creates its list on the first add.
class RelationshipContainer
{
public:
    virtual uint8_t GetRelationshipCount() const = 0;
    // Null when the index is not below the count.
    virtual Relationship* GetRelationshipAt(uint8_t index) const = 0;
    // Appends the relationship, which the holder owns from then on. False
    // for null and when the list already holds as many as its one-byte
    // count can say: the caller then still owns the relationship and
    // decides what becomes of it.
    virtual bool AddRelationship(Relationship* relationship) = 0;
    // Remove the entry and delete it; nothing when it is not there.
    virtual void RemoveRelationshipAt(uint8_t index) = 0;
    virtual void RemoveRelationship(Relationship* relationship) = 0;

protected:
    // Holders are never deleted through this interface.
    ~RelationshipContainer() = default;
};

#endif
