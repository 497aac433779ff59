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

void ClauseArray::SetValue(uint8_t type, int32_t value)
{
    if (GetValue(type) == value)
        return;
    for (size_t i = GetCount(); i-- > 0;) {
        Clause* clause = GetAt(i);
        if (clause == nullptr || clause->GetType() != type)
            continue;
        if (value < 0)
            RemoveAt(i);
        else
            clause->SetValue(value);
        return;
    }
    if (value < 0)
        return;
    Clause* clause = new Clause(type);
    clause->SetValue(value);
    if (!Add(clause))
        delete clause;
}
