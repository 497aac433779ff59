#ifndef VEX_TESTS_PANELS_WALK_WALKVALUE_H
#define VEX_TESTS_PANELS_WALK_WALKVALUE_H

#include "core/ShortDate.h"

#include <wx/string.h>

#include <cstdint>
#include <type_traits>
#include <vector>

class DatabaseRecord;

// One value of a field or of a control in the control walk: a number (a
// spin, an optional number, a choice's code), a decimal, a text, a flag, a
// record, a date or a list of records. Two values are alike only when
// their kinds are.
class WalkValue
{
public:
    enum Kind
    {
        kNumber,
        kDecimal,
        kText,
        kFlag,
        kRecord,
        kDate,
        kRecords
    };

    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    WalkValue(T number) // NOLINT: a table's numbers are written plainly
        : m_kind(kNumber)
        , m_number(static_cast<int64_t>(number))
    {
    }
    template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    WalkValue(T code) // NOLINT
        : WalkValue(static_cast<std::underlying_type_t<T>>(code))
    {
    }
    WalkValue(bool flag); // NOLINT
    WalkValue(double decimal); // NOLINT
    WalkValue(const wxString& text); // NOLINT
    WalkValue(const char* text); // NOLINT
    WalkValue(const DatabaseRecord* record); // NOLINT
    WalkValue(const ShortDate& date); // NOLINT
    // A set of records, as a record list holds them (kept by unique ID).
    WalkValue(std::vector<DatabaseRecord*> records); // NOLINT
    // A record field holding none.
    static WalkValue NoRecord();

    Kind GetKind() const { return m_kind; }
    int64_t GetNumber() const { return m_number; }
    double GetDecimal() const { return m_decimal; }
    const wxString& GetText() const { return m_text; }
    bool GetFlag() const { return m_number != 0; }
    DatabaseRecord* GetRecord() const { return m_record; }
    const ShortDate& GetDate() const { return m_date; }
    const std::vector<DatabaseRecord*>& GetRecords() const { return m_records; }

    bool operator==(const WalkValue& other) const;
    bool operator!=(const WalkValue& other) const { return !(*this == other); }

    // The value for a failure message: 12, 12.5, "text", ticked, record 40
    // (its unique ID), day 40 of 2001, [record 4, record 9].
    wxString Describe() const;

private:
    Kind m_kind;
    int64_t m_number = 0;
    double m_decimal = 0;
    wxString m_text;
    DatabaseRecord* m_record = nullptr;
    ShortDate m_date;
    std::vector<DatabaseRecord*> m_records;
};

// For gtest's messages.
void PrintTo(const WalkValue& value, std::ostream* out);

#endif
