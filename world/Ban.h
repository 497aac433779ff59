#ifndef VEX_WORLD_BAN_H
#define VEX_WORLD_BAN_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"

#include <cstdint>

class Person;

// A suspension of one person: its kind, the day it ends and the number of
// matches it runs for. Bans belong to the ban table; after loading each one
// hands itself to its person's ban list.
class Ban : public DatabaseRecord
{
    VEX_DECLARE_POOLED(Ban)

public:
    enum BanType : uint8_t
    {
        kGlobalBan = 0,
        kLeagueBan = 1,
        kCupBan = 2,
        kDomesticBan = 3,
        kContinentalBan = 4,
        kInternationalBan = 5
    };
    static constexpr int8_t kNoMatches = -1;

    Ban() = default;
    ~Ban() override;

    // A global ban without a number of matches that ends six months after
    // the game's start date.
    bool CreateNew() override;
    // The same body in every data version and in client_db.dat.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;

    Person* GetPerson() const { return m_person.Get(); }
    void SetPerson(Person* person) { m_person.Set(person); }
    uint8_t GetBanType() const { return m_banType; }
    void SetBanType(uint8_t type) { m_banType = type; }
    const ShortDate& GetEndDate() const { return m_endDate; }
    void SetEndDate(const ShortDate& date) { m_endDate = date; }
    int8_t GetNumberOfMatches() const { return m_matches; }
    void SetNumberOfMatches(int8_t matches) { m_matches = matches; }

private:
    RecordRef<Person> m_person;
    ShortDate m_endDate;
    uint8_t m_banType = kGlobalBan;
    int8_t m_matches = kNoMatches;
};

#endif
