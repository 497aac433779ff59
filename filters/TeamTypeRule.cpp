/*
 * Compares a record's stream kind with the rule's; null never matches.
 */
#include "filters/TeamTypeRule.h"

#include "core/DatabaseRecord.h"

bool TeamTypeRule::Matches(const DatabaseRecord* record) const
{
    return record != nullptr && record->GetStreamKind() == m_type;
}
