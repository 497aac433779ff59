#ifndef VEX_WORLD_OTHERINCOME_H
#define VEX_WORLD_OTHERINCOME_H

#include "core/CompactString.h"
#include "core/PoolAllocator.h"
#include "core/ShortDate.h"
#include "core/Streamable.h"

#include <wx/string.h>

#include <cstdint>

// One of a club's other incomes. Nothing edits it: it is carried from the
// file to the next save.
class OtherIncome : public Streamable
{
    VEX_DECLARE_POOLED(OtherIncome)
public:
    // The income value is stored from this data version on.
    static constexpr uint16_t kFirstVersionWithValue = 1126;

    OtherIncome() = default;
    ~OtherIncome() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    int8_t GetIncomeType() const { return m_incomeType; }
    const ShortDate& GetStartDate() const { return m_startDate; }
    const ShortDate& GetEndDate() const { return m_endDate; }
    bool GetIncomeFlag() const { return m_flag; }
    wxString GetText() const { return m_text.ToWxString(); }
    int32_t GetAmount() const { return m_amount; }
    int16_t GetValue() const { return m_value; }

private:
    int8_t m_incomeType = 6;
    ShortDate m_startDate;
    ShortDate m_endDate;
    bool m_flag = false;
    CompactString m_text;
    int32_t m_amount = 0;
    int16_t m_value = 0;
};

#endif
