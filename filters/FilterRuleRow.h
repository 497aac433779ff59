#ifndef VEX_FILTERS_FILTERRULEROW_H
#define VEX_FILTERS_FILTERRULEROW_H

#include "core/FourCC.h"

#include <cstddef>
#include <cstdint>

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
