#ifndef VEX_WORLD_CLUBDEBT_H
#define VEX_WORLD_CLUBDEBT_H

#include "core/DatabaseRecord.h"
#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"

#include <cstdint>

class Team;

// One debt of a team, or (source 0) the entry that carries the team's
// transfer and wage budgets. A record of the debt table; the team lists
// its debts, rebuilt when the debts are linked.
class ClubDebt : public DatabaseRecord
{
    VEX_DECLARE_POOLED(ClubDebt)
public:
    // The source that marks a team's budget entry.
    static constexpr uint8_t kBudgetSource = 0;
    static constexpr int32_t kNoBudget = -1;

    ClubDebt() = default;
    ~ClubDebt() override;

    // A real debt (source 1) with no budgets, then a fresh unique ID.
    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    // Resolves the team and joins its debt list.
    bool LinkUp(DatabaseTables& database) override;

    Team* GetTeam() const { return m_team; }
    void SetTeam(Team* team) { m_team = team; }
    int32_t GetAmount() const { return m_amount; }
    void SetAmount(int32_t amount) { m_amount = amount; }
    uint16_t GetMonthsLeft() const { return m_monthsLeft; }
    void SetMonthsLeft(uint16_t months) { m_monthsLeft = months; }
    uint8_t GetSource() const { return m_source; }
    void SetSource(uint8_t source) { m_source = source; }
    bool HasSource() const { return m_source != kBudgetSource; }
    int32_t GetTransferBudget() const { return m_transferBudget; }
    void SetTransferBudget(int32_t budget) { m_transferBudget = budget; }
    int32_t GetWageBudget() const { return m_wageBudget; }
    void SetWageBudget(int32_t budget) { m_wageBudget = budget; }
    ShortDate GetDate1() const { return m_date1; }
    ShortDate GetDate2() const { return m_date2; }

private:
    uint8_t m_source = 1;
    RecordRef<Team> m_team;
    int32_t m_amount = 0;
    int32_t m_transferBudget = kNoBudget;
    int32_t m_wageBudget = kNoBudget;
    uint16_t m_monthsLeft = 0;
    PackedDate m_date1;
    PackedDate m_date2;
};

#endif
