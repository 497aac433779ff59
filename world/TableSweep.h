#ifndef VEX_WORLD_TABLESWEEP_H
#define VEX_WORLD_TABLESWEEP_H

#include <cstdint>
#include <vector>

namespace vex {

// Removes (and so deletes) every record of a table that a predicate
// accepts. The matches are collected first, so the walk never runs over
// a table that is shrinking under it.
template <class Table, class Predicate> void RemoveRecordsIf(Table& table, Predicate accept)
{
    std::vector<typename Table::RecordType*> doomed;
    const int32_t count = static_cast<int32_t>(table.GetCount());
    for (int32_t i = 0; i < count; ++i) {
        typename Table::RecordType* record = table.GetAt(i);
        if (record != nullptr && accept(*record))
            doomed.push_back(record);
    }
    for (auto* record : doomed)
        table.RemoveRecord(record);
}

// Calls visit on every record of a table.
template <class Table, class Visit> void ForEachRecord(const Table& table, Visit visit)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    for (int32_t i = 0; i < count; ++i) {
        if (typename Table::RecordType* record = table.GetAt(i))
            visit(*record);
    }
}

} // namespace vex

#endif
