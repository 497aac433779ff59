#include "filters/RecordByteListRule.h"

bool RecordByteListRule::Matches(const DatabaseRecord* record) const
{
    int32_t code = 0;
    return record != nullptr && GetCode(*record, code) && code == GetValue();
}

void RecordByteListRule::AddLabelledChoices(int first, int last, bool (*label)(uint8_t, wxString&))
{
    for (int code = first; code <= last; ++code) {
        wxString text;
        if (label(static_cast<uint8_t>(code), text))
            AddChoice(code, text);
    }
}
