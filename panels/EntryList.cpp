/*
 * Chooses the list class by sort key: vex::kNullCode gives a PropertiedEntryList, any other key a
 * SortedRecordList built with it.
 */
#include "panels/EntryList.h"

#include "core/FourCC.h"
#include "panels/PropertiedEntryList.h"
#include "panels/SortedRecordList.h"

std::unique_ptr<EntryList> MakeEntryList(uint32_t sortKey)
{
    if (sortKey == vex::kNullCode)
        return std::make_unique<PropertiedEntryList>();
    return std::make_unique<SortedRecordList>(sortKey);
}
