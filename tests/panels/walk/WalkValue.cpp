/*
 * Builds, compares and describes the values that the control walk passes between fields and
 * controls. Each constructor sets the kind and the one member that goes with it, and the rest keep
 * their defaults. Comparison and description both switch on the kind, so a new kind needs a case
 * in each. PrintTo lets gtest print the same description when an expectation fails.
 */
#include "panels/walk/WalkValue.h"

#include "core/DatabaseRecord.h"

#include <algorithm>
#include <ostream>

WalkValue::WalkValue(bool flag)
    : m_kind(kFlag)
    , m_number(flag ? 1 : 0)
{
}

WalkValue::WalkValue(double decimal)
    : m_kind(kDecimal)
    , m_decimal(decimal)
{
}

WalkValue::WalkValue(const wxString& text)
    : m_kind(kText)
    , m_text(text)
{
}

WalkValue::WalkValue(const char* text)
    : WalkValue(wxString::FromUTF8(text))
{
}

// The const is cast away only to fit the member's type, and nothing here changes the record.
WalkValue::WalkValue(const DatabaseRecord* record)
    : m_kind(kRecord)
    , m_record(const_cast<DatabaseRecord*>(record))
{
}

WalkValue::WalkValue(const ShortDate& date)
    : m_kind(kDate)
    , m_date(date)
{
}

WalkValue::WalkValue(std::vector<DatabaseRecord*> records)
    : m_kind(kRecords)
    , m_records(std::move(records))
{
    // Sorting by unique ID makes two lists equal whatever order they were gathered in. The
    // comparison reads both records, so the list must not contain null pointers.
    std::sort(m_records.begin(), m_records.end(), [](const DatabaseRecord* a, const DatabaseRecord* b) {
        return a->GetUniqueID() < b->GetUniqueID();
    });
}

WalkValue WalkValue::NoRecord()
{
    // The cast picks the record constructor, as a bare nullptr would fit the text constructor
    // equally well.
    return WalkValue(static_cast<const DatabaseRecord*>(nullptr));
}

bool WalkValue::operator==(const WalkValue& other) const
{
    // The number 1 and a ticked flag both store 1 in m_number, and only this check keeps them
    // apart.
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case kNumber:
    case kFlag:
        return m_number == other.m_number;
    case kDecimal:
        return m_decimal == other.m_decimal;
    case kText:
        return m_text == other.m_text;
    case kRecord:
        // Records are compared by identity, not by content.
        return m_record == other.m_record;
    case kDate:
        return m_date == other.m_date;
    case kRecords:
        return m_records == other.m_records;
    }
    return false;
}

namespace {

wxString DescribeRecord(const DatabaseRecord* record)
{
    return record != nullptr ? wxString::Format("record %d", record->GetUniqueID()) : wxString("no record");
}

} // namespace

wxString WalkValue::Describe() const
{
    switch (m_kind) {
    case kNumber:
        return wxString::Format("%lld", static_cast<long long>(m_number));
    case kDecimal:
        return wxString::Format("%g", m_decimal);
    case kText:
        return "\"" + m_text + "\"";
    case kFlag:
        return m_number != 0 ? "ticked" : "clear";
    case kRecord:
        return DescribeRecord(m_record);
    case kDate:
        return m_date.IsNull() ? wxString("the null date")
                               : wxString::Format("day %d of %d", m_date.GetDay(), m_date.GetYear());
    case kRecords: {
        wxString text = "[";
        for (size_t i = 0; i < m_records.size(); ++i)
            text += (i > 0 ? ", " : "") + DescribeRecord(m_records[i]);
        return text + "]";
    }
    }
    return wxString();
}

void PrintTo(const WalkValue& value, std::ostream* out)
{
    *out << value.Describe().utf8_string();
}
