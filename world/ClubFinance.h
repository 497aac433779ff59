/*
 * Holds a club's finance values between loading and saving, with plain accessors for editing in
 * between. The setters store what they get without a range check, so limits are up to the caller.
 */
#ifndef VEX_WORLD_CLUBFINANCE_H
#define VEX_WORLD_CLUBFINANCE_H

#include "core/PoolAllocator.h"
#include "core/ShortDate.h"
#include "core/Streamable.h"

#include <cstdint>

// A club's money matters: balance, benefactor, future income, rental and
// ticket prices. Every club owns exactly one.
class ClubFinance : public Streamable
{
    VEX_DECLARE_POOLED(ClubFinance)
public:
    ClubFinance() = default;
    ~ClubFinance() override;

    // Values go straight into the members, so a false result can leave the object partly
    // overwritten.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    int32_t GetBalance() const { return m_balance; }
    void SetBalance(int32_t balance) { m_balance = balance; }
    bool HasSugarDaddy() const { return m_sugarDaddy; }
    void SetSugarDaddy(bool sugarDaddy) { m_sugarDaddy = sugarDaddy; }
    int32_t GetFutureIncome() const { return m_futureIncome; }
    void SetFutureIncome(int32_t income) { m_futureIncome = income; }
    // Returns the member itself, not a copy; the next SetFutureIncomeEndDate changes what the
    // reference shows.
    const ShortDate& GetFutureIncomeEndDate() const { return m_futureIncomeEndDate; }
    void SetFutureIncomeEndDate(const ShortDate& date) { m_futureIncomeEndDate = date; }
    int32_t GetStadiumRental() const { return m_stadiumRental; }
    void SetStadiumRental(int32_t rental) { m_stadiumRental = rental; }
    float GetAverageMatchTicketPrice() const { return m_matchTicketPrice; }
    void SetAverageMatchTicketPrice(float price) { m_matchTicketPrice = price; }
    uint16_t GetAverageSeasonTicketPrice() const { return m_seasonTicketPrice; }
    void SetAverageSeasonTicketPrice(uint16_t price) { m_seasonTicketPrice = price; }

private:
    int32_t m_balance = 0;
    bool m_sugarDaddy = false;
    int32_t m_futureIncome = 0;
    ShortDate m_futureIncomeEndDate;
    int32_t m_stadiumRental = 0;
    // Both ticket prices stay as they were when the data is older than version 1058.
    float m_matchTicketPrice = 0.0f;
    uint16_t m_seasonTicketPrice = 0;
    // These two bytes have no accessors; they are kept so that saving writes back what was loaded.
    int8_t m_extraByte1 = 0;
    int8_t m_extraByte2 = 0;
};

#endif
