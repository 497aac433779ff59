#include "world/ClauseArray.h"

VEX_IMPLEMENT_POOLED(ClauseArray, 600)

int32_t ClauseArray::GetValue(uint8_t type) const
{
    for (size_t i = 0; i < GetCount(); ++i) {
        const Clause* clause = GetAt(i);
        if (clause != nullptr && clause->GetType() == type)
            return clause->GetValue();
    }
    return -1;
}

// A file can hold two clauses of one type. The value set must be the value
// GetValue answers, so a value goes to the first clause of the type, which
// GetValue reads, and a removal takes every clause of the type.
void ClauseArray::SetValue(uint8_t type, int32_t value)
{
    if (GetValue(type) == value)
        return;
    if (value < 0) {
        for (size_t i = GetCount(); i-- > 0;) {
            const Clause* clause = GetAt(i);
            if (clause != nullptr && clause->GetType() == type)
                RemoveAt(i);
        }
        return;
    }
    for (size_t i = 0; i < GetCount(); ++i) {
        Clause* clause = GetAt(i);
        if (clause != nullptr && clause->GetType() == type) {
            clause->SetValue(value);
            return;
        }
    }
    Clause* clause = new Clause(type);
    clause->SetValue(value);
    if (!Add(clause))
        delete clause;
}
