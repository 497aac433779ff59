/*
 * Defines the transfer item for cash that falls due to a person's deal on promotion. It adds one
 * amount to the person and club that the base class keeps and links.
 */
#ifndef VEX_WORLD_PROMOTIONCASHINFO_H
#define VEX_WORLD_PROMOTIONCASHINFO_H

#include "core/PoolAllocator.h"
#include "world/PersonClubTransferInfo.h"

#include <cstdint>

// Cash a club owes for a person when it is promoted.
class PromotionCashInfo : public PersonClubTransferInfo
{
    VEX_DECLARE_POOLED(PromotionCashInfo)
public:
    static constexpr uint8_t kType = 12;

    PromotionCashInfo() = default;
    ~PromotionCashInfo() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    uint8_t GetType() const override { return kType; }

    int32_t GetCash() const { return m_cash; }
    void SetCash(int32_t cash) { m_cash = cash; }

private:
    // Stored between the person and the club on file.
    int32_t m_cash = 0;
};

#endif
