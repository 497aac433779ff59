/*
 * Tests for null before dereferencing, then compares the code GetCode reports.
 */
#include "filters/RecordByteListRule.h"

bool RecordByteListRule::Matches(const DatabaseRecord* record) const
{
    int32_t code = 0;
    return record != nullptr && GetCode(*record, code) && code == GetValue();
}
