/*
 * Accepts by pointer identity, so a link leading nowhere never equals a chosen record.
 */
#include "filters/LinkedRecordFilterRule.h"

bool LinkedRecordFilterRule::Matches(const DatabaseRecord* record) const
{
    const DatabaseRecord* linked = nullptr;
    return record != nullptr && GetLinked(*record, linked) && linked == GetRecord();
}
