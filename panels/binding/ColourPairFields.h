#ifndef VEX_PANELS_COLOURPAIRFIELDS_H
#define VEX_PANELS_COLOURPAIRFIELDS_H

#include "core/ColourPair.h"
#include "panels/binding/Fields.h"

#include <functional>

// The colour swatches "ForegroundColour", "BackgroundColour" and
// "TrimColour" over the colour set of a record that has one (GetColours:
// an award, a competition), each colour changed alone. enabledWhen, when
// given, enables the three together.
template <class Record>
FieldTable<Record> ColourPairFields(std::function<bool(const Record&)> enabledWhen = nullptr)
{
    using F = Fields<Record>;
    FieldTable<Record> rows = {
        F::ColourEdit("ForegroundColour", [](const Record& r) { return r.GetColours().GetForeground(); },
            [](Record& r, const Colour& colour) { r.GetColours().SetForeground(colour); }),
        F::ColourEdit("BackgroundColour", [](const Record& r) { return r.GetColours().GetBackground(); },
            [](Record& r, const Colour& colour) { r.GetColours().SetBackground(colour); }),
        F::ColourEdit("TrimColour", [](const Record& r) { return r.GetColours().GetTrim(); },
            [](Record& r, const Colour& colour) { r.GetColours().SetTrim(colour); }),
    };
    if (enabledWhen)
        for (Field<Record>& row : rows)
            row.EnabledWhen(enabledWhen);
    return rows;
}

#endif
