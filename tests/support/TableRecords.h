#ifndef VEX_TESTS_SUPPORT_TABLERECORDS_H
#define VEX_TESTS_SUPPORT_TABLERECORDS_H

#include "core/BaseDatabaseTable.h"
#include "core/ShortDate.h"

#include <cstddef>
#include <cstdint>

// The record at index of the table, counted round, as the kind T; null for
// an empty table or a record of another kind.
template <class T> T* RecordAt(const BaseDatabaseTable* table, size_t index)
{
    if (table == nullptr || table->GetCount() == 0)
        return nullptr;
    return dynamic_cast<T*>(table->GetRecord(static_cast<int32_t>(index % table->GetCount())));
}

// A date by its day of the year (from 0) and its year.
inline ShortDate DayOfYear(int day, int year)
{
    return ShortDate(static_cast<int16_t>(day), static_cast<uint16_t>(year));
}

#endif
