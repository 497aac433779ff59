/*
 * Picks the list behind a form by its sort key: vex::kNullCode gives a PropertiedEntryList, any
 * other key a SortedRecordList.
 */
#include "panels/binding/EntryList.h"

#include "core/FourCC.h"
#include "panels/binding/PropertiedEntryList.h"
#include "panels/binding/SortedRecordList.h"

std::unique_ptr<EntryList> MakeEntryList(uint32_t sortKey)
{
    if (sortKey == vex::kNullCode)
        return std::make_unique<PropertiedEntryList>();
    return std::make_unique<SortedRecordList>(sortKey);
}
