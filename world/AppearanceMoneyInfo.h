/*
 * Adds a sum, a target count, a running count and a money type to the base transfer info, which
 * keeps the player as its person.
 */
#ifndef VEX_WORLD_APPEARANCEMONEYINFO_H
#define VEX_WORLD_APPEARANCEMONEYINFO_H

#include "core/PoolAllocator.h"
#include "world/PersonClubTransferInfo.h"

#include <cstdint>

// Money a club owes another once a player has made a number of
// appearances (or goals).
class AppearanceMoneyInfo : public PersonClubTransferInfo
{
    VEX_DECLARE_POOLED(AppearanceMoneyInfo)
public:
    // GetType returns this, so code holding a base pointer can tell this kind of info apart.
    static constexpr uint8_t kType = 6;

    // The money types, in the order the editor's choice lists them.
    enum MoneyType : uint8_t {
        // The numbers must follow the choice list: with a type inserted in the middle, selection 2
        // would no longer mean kPerLeagueAppearance.
        kAfterLeagueAppearances = 0,
        kAfterInternationalAppearances = 1,
        kPerLeagueAppearance = 2,
        kAfterLeagueGoals = 3,
    };

    AppearanceMoneyInfo() = default;
    ~AppearanceMoneyInfo() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    uint8_t GetType() const override { return kType; }

    void SetPlayer(Person* player) { SetPerson(player); }
    int32_t GetCash() const { return m_cash; }
    void SetCash(int32_t cash) { m_cash = cash; }
    int8_t GetAppearances() const { return m_appearances; }
    void SetAppearances(int8_t appearances) { m_appearances = appearances; }
    int8_t GetAppearancesSoFar() const { return m_appearancesSoFar; }
    void SetAppearancesSoFar(int8_t appearances) { m_appearancesSoFar = appearances; }
    // Kept as a raw byte, so a number outside MoneyType's 0 to 3 is held and handed back as it is.
    uint8_t GetAppearanceMoneyType() const { return m_moneyType; }
    void SetAppearanceMoneyType(uint8_t type) { m_moneyType = type; }

private:
    int32_t m_cash = 0;
    int8_t m_appearances = 0;
    int8_t m_appearancesSoFar = 0;
    uint8_t m_moneyType = 0;
};

#endif
