/*
 * Defines the transfer item for a player whom a club may buy back at a set price. The base class
 * keeps and links the person and club; this class adds the cash.
 */
#ifndef VEX_WORLD_PLAYERBUYBACKINFO_H
#define VEX_WORLD_PLAYERBUYBACKINFO_H

#include "core/PoolAllocator.h"
#include "world/PersonClubTransferInfo.h"

#include <cstdint>

// A club's right to buy a player back for a fixed fee.
class PlayerBuyBackInfo : public PersonClubTransferInfo
{
    VEX_DECLARE_POOLED(PlayerBuyBackInfo)
public:
    static constexpr uint8_t kType = 7;

    PlayerBuyBackInfo() = default;
    ~PlayerBuyBackInfo() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    uint8_t GetType() const override { return kType; }

    // The player is the base's person, so RefersToPerson finds the item by it.
    void SetPlayer(Person* player) { SetPerson(player); }
    int32_t GetCash() const { return m_cash; }
    void SetCash(int32_t cash) { m_cash = cash; }

private:
    int32_t m_cash = 0;
};

#endif
