/*
 * Defines the transfer item that records which percentage of a player's next sale is tied to a
 * club. Person, club and their linking come from PersonClubTransferInfo; this class adds the
 * percentage and a value.
 */
#ifndef VEX_WORLD_NEXTSALEPERCENTAGEINFO_H
#define VEX_WORLD_NEXTSALEPERCENTAGEINFO_H

#include "core/PoolAllocator.h"
#include "world/PersonClubTransferInfo.h"

#include <cstdint>

// A club's share, in percent, of a player's next sale.
class NextSalePercentageInfo : public PersonClubTransferInfo
{
    VEX_DECLARE_POOLED(NextSalePercentageInfo)
public:
    // Must differ from the other kinds, such as 7 for a buy-back.
    static constexpr uint8_t kType = 5;

    NextSalePercentageInfo() = default;
    ~NextSalePercentageInfo() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    uint8_t GetType() const override { return kType; }

    void SetPlayer(Person* player) { SetPerson(player); }
    int8_t GetPercentage() const { return m_percentage; }
    void SetPercentage(int8_t percentage) { m_percentage = percentage; }
    int32_t GetNextSaleValue() const { return m_nextSaleValue; }

private:
    int8_t m_percentage = 0;
    // Has no setter: Read fills it and Write puts it back.
    int32_t m_nextSaleValue = 0;
};

#endif
