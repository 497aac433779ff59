#ifndef VEX_FILTERS_RECORDBYTELISTRULE_H
#define VEX_FILTERS_RECORDBYTELISTRULE_H

#include "filters/ListFilterRule.h"

#include <cstdint>

class DatabaseRecord;

// A list rule that compares one coded byte of one record kind with the
// chosen value. Records of other kinds, and null, are refused.
class RecordByteListRule : public ListFilterRule
{
public:
    bool Matches(const DatabaseRecord* record) const override;

protected:
    RecordByteListRule(int32_t defaultValue, bool hidden) : ListFilterRule(defaultValue, hidden) {}

    // The byte compared, in the sign the rule reads it with; false for a
    // record the rule does not apply to.
    virtual bool GetCode(const DatabaseRecord& record, int32_t& code) const = 0;
};

#endif
