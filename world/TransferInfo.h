#ifndef VEX_WORLD_TRANSFERINFO_H
#define VEX_WORLD_TRANSFERINFO_H

#include "core/Streamable.h"

#include <cstdint>

class Club;
class DatabaseTables;
class Person;
class ReferenceVisitor;

// One transfer condition or agreement that a club or nation keeps: a
// buy-back right, a share of a next sale, appearance money and the like.
// Each kind has a type number that precedes it on file.
class TransferInfo : public Streamable
{
public:
    TransferInfo() = default;
    ~TransferInfo() override;

    // A new item of the class of a type number; null for a type without one.
    static TransferInfo* Create(uint8_t type);

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    // The references the item writes (ReferenceVisitor); the base none.
    virtual void VisitReferences(ReferenceVisitor& visitor) const;
    virtual void LinkUp(DatabaseTables& database);
    virtual uint8_t GetType() const;
    virtual Person* GetPerson() const;
    // Whether the item must go when the person is deleted.
    virtual bool RefersToPerson(Person* person);
    // Whether the item must go when the club is deleted.
    virtual bool RefersToClub(const Club* club) const;
};

#endif
