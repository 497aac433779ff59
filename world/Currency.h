#ifndef VEX_WORLD_CURRENCY_H
#define VEX_WORLD_CURRENCY_H

#include "core/CompactString.h"
#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"

#include <wx/string.h>

#include <cstddef>

// A currency: four texts and three numbers that the editor keeps and
// writes back without interpreting them. It has no page and no name.
class Currency : public DatabaseRecord
{
    VEX_DECLARE_POOLED(Currency)

public:
    static constexpr size_t kTextCount = 4;
    static constexpr size_t kValueCount = 3;

    Currency() = default;
    ~Currency() override;

    // The three numbers become 0; the texts stay as they are.
    bool CreateNew() override;
    // The same body in every data version and in client_db.dat.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    wxString GetText(size_t index) const { return m_texts[index < kTextCount ? index : 0].ToWxString(); }
    void SetText(size_t index, const wxString& text)
    {
        if (index < kTextCount)
            m_texts[index] = text;
    }
    float GetValue(size_t index) const { return index < kValueCount ? m_values[index] : 0.0f; }
    void SetValue(size_t index, float value)
    {
        if (index < kValueCount)
            m_values[index] = value;
    }

private:
    CompactString m_texts[kTextCount];
    float m_values[kValueCount] = {};
};

#endif
