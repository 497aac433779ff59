#ifndef VEX_WORLD_TRANSFERINFOLIST_H
#define VEX_WORLD_TRANSFERINFOLIST_H

#include "core/DatabaseObjectArray.h"
#include "core/PoolAllocator.h"
#include "world/TransferInfo.h"

#include <cstddef>
#include <cstdint>

class Club;
class DatabaseTables;
class Person;
class StartingPlayerRecordInfo;

// The transfer conditions of a club or nation; owns them. On file each item
// is preceded by its type number, which selects its class when reading.
class TransferInfoList : public DatabaseObjectArray<TransferInfo, uint16_t, false>
{
    VEX_DECLARE_POOLED(TransferInfoList)
public:
    TransferInfoList()
        : DatabaseObjectArray(true)
    {
    }
    ~TransferInfoList() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void LinkUp(DatabaseTables& database);

    size_t CountByType(uint8_t type) const;
    // The n-th item (from 0) among the items of that type, or null.
    TransferInfo* FindByType(uint8_t type, size_t n) const;
    StartingPlayerRecordInfo* FindStartingPlayerRecord() const;

    // Each walks from the last item to the first and removes and deletes
    // every item that matches.
    void RemoveByPerson(const Person* person);
    void RemoveReferencesToPerson(Person* person);
    void RemoveReferencesToClub(const Club* club);
};

#endif
