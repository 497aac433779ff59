#ifndef VEX_PEOPLE_CONTRACTLIST_H
#define VEX_PEOPLE_CONTRACTLIST_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "people/Contract.h"

#include <cstdint>

class Club;
class DatabaseTables;
class DatabaseProgress;

// A person's contracts, owned. On file: u8 count, then per contract a zero
// byte and the contract's body.
class ContractList : public DatabaseObjectArray<Contract, uint8_t, false>
{
    VEX_DECLARE_POOLED(ContractList)

public:
    static constexpr size_t kMaxContracts = 255;

    ContractList() : DatabaseObjectArray(true) {}
    ~ContractList() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void LinkUp(DatabaseTables& database, DatabaseProgress* progress = nullptr);

    // Appends a contract the list then owns. False, taking nothing, when the
    // byte count could not hold another.
    bool Append(Contract* contract);
    // Takes the contract out of the list and deletes it.
    void RemoveContract(Contract* contract);

    // The first club contract with that club.
    Contract* FindClubContract(const Club* club) const;
    // The first club contract with another club: the co-ownership contract.
    Contract* FindOtherClubContract(const Club* club) const;
    Contract* FindNationContract() const;
    void RemoveClubContract(const Club* club);
    void RemoveNationContract();
    // Clears the co-ownership mark of the contracts with the club and
    // removes every other club contract; nation contracts stay.
    void RemoveCoOwnership(const Club* club);
};

#endif
