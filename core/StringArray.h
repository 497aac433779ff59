#ifndef VEX_CORE_STRINGARRAY_H
#define VEX_CORE_STRINGARRAY_H

#include "core/Streamable.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>

// A stored list of strings: a u8 count, then each string.
class StringArray : public Streamable
{
public:
    static constexpr size_t kMaxCount = 255;

    StringArray() = default;
    ~StringArray() override;

    // Reading appends to what the list holds.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    size_t GetCount() const { return m_strings.GetCount(); }
    // The index is taken as a byte; past the end, a shared empty string.
    const wxString& Item(size_t index) const;
    // False, adding nothing, when a byte count could not hold another.
    bool Add(const wxString& text);
    void Clear() { m_strings.Clear(); }

private:
    wxArrayString m_strings;
};

#endif
