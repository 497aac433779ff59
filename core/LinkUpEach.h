#ifndef VEX_CORE_LINKUPEACH_H
#define VEX_CORE_LINKUPEACH_H

#include "core/DatabaseProgress.h"

#include <cstddef>
#include <cstdint>

class DatabaseTables;

namespace vex {

// Links up the count objects that at(i) answers, in order, and moves the
// part gauge of the progress (if any) over them: BeginPart with the count,
// then the position after each object. A null object is passed over but
// counted, so the gauge ends full.
template <class At> void LinkUpEach(size_t count, At at, DatabaseTables& database, DatabaseProgress* progress)
{
    if (progress != nullptr)
        progress->BeginPart(static_cast<int32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        if (auto* object = at(i))
            object->LinkUp(database);
        if (progress != nullptr)
            progress->SetPartValue(static_cast<int32_t>(i + 1));
    }
}

} // namespace vex

#endif
