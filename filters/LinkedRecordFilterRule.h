#ifndef VEX_FILTERS_LINKEDRECORDFILTERRULE_H
#define VEX_FILTERS_LINKEDRECORDFILTERRULE_H

#include "filters/DBRecordFilterRule.h"

class DatabaseRecord;

// A record rule that follows one link of one record kind (a person's
// nation, a team's stadium...) and accepts the record when the link leads
// to the selected record. Records of other kinds, and null, are refused.
class LinkedRecordFilterRule : public DBRecordFilterRule
{
public:
    bool Matches(const DatabaseRecord* record) const override;

protected:
    LinkedRecordFilterRule(BaseDatabaseTable* table, bool hidden) : DBRecordFilterRule(table, hidden) {}

    // The record the link leads to (null when none); false for a record
    // the rule does not apply to.
    virtual bool GetLinked(const DatabaseRecord& record, const DatabaseRecord*& linked) const = 0;
};

#endif
