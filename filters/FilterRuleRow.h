#ifndef VEX_FILTERS_FILTERRULEROW_H
#define VEX_FILTERS_FILTERRULEROW_H

#include "core/FourCC.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

class BaseDatabaseTable;
class Filter;
class FilterRule;

// One rule of a record kind's filter, as the kind's table of rules lists
// it: a range or a check box over a property, a record property with the
// table to pick from, or a rule class of the kind's own.
struct FilterRuleRow
{
    enum Type : uint8_t
    {
        kRange,
        kBoolean,
        kRecord,
        kOwn
    };

    Type type;
    const char* label;
    uint32_t code;
    int32_t lowest;
    int32_t highest;
    // Record rows: the record type of the table offered.
    int32_t tableType;
    // Own rows: builds the rule, not hidden.
    FilterRule* (*make)();
};

constexpr FilterRuleRow RangeRow(const char* label, const char (&code)[5], int32_t lowest, int32_t highest)
{
    return {FilterRuleRow::kRange, label, vex::FourCC(code), lowest, highest, 0, nullptr};
}

// A range over a field that the getter answers: its limits are the whole
// range of the getter's type, so that every value the field can store can
// be searched for (a 32-bit unsigned field stops at the highest 32-bit
// signed value, which is as far as a property's value goes). The getter is
// named only for its type.
template <class Record, class T, class... Args>
constexpr FilterRuleRow FieldRangeRow(const char* label, const char (&code)[5], T (Record::*)(Args...) const)
{
    using Limits = std::numeric_limits<T>;
    constexpr int64_t lowest = std::max<int64_t>(Limits::min(), std::numeric_limits<int32_t>::min());
    constexpr int64_t highest = std::min<int64_t>(Limits::max(), std::numeric_limits<int32_t>::max());
    return RangeRow(label, code, static_cast<int32_t>(lowest), static_cast<int32_t>(highest));
}

constexpr FilterRuleRow BooleanRow(const char* label, const char (&code)[5])
{
    return {FilterRuleRow::kBoolean, label, vex::FourCC(code), 0, 0, 0, nullptr};
}

constexpr FilterRuleRow RecordRow(const char* label, const char (&code)[5], int32_t tableType)
{
    return {FilterRuleRow::kRecord, label, vex::FourCC(code), 0, 0, tableType, nullptr};
}

constexpr FilterRuleRow OwnRow(FilterRule* (*make)())
{
    return {FilterRuleRow::kOwn, nullptr, vex::kNullCode, 0, 0, 0, make};
}

// Appends the rules of the rows in order, none hidden, every one inactive.
void AddFilterRuleRows(Filter& filter, const FilterRuleRow* rows, size_t count);

template <size_t N> void AddFilterRuleRows(Filter& filter, const FilterRuleRow (&rows)[N])
{
    AddFilterRuleRows(filter, rows, N);
}

// The Database's table of the record type (Person 3, Club 4, Nation 6...),
// which record rules offer records from; null when it has none.
BaseDatabaseTable* GetSourceTable(int32_t recordType);

#endif
