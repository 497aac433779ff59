#ifndef VEX_DATABASE_DATABASELANGDBREAD_H
#define VEX_DATABASE_DATABASELANGDBREAD_H

#include "database/Database.h"

#include <atomic>
#include <cstdint>

// What reading lang_db.dat needs and tells, kept apart from the load's own
// members (the file and step under way, the first failure, the progress
// object), which the loading thread goes on using meanwhile. The loading
// thread reports the failure after its own, and the gauge once the read is
// over.
struct Database::LangDbRead
{
    // The language whose names are read, unless every language is.
    Language* chosen = nullptr;
    // Turns true when the load failed elsewhere (or memory ran out on the
    // loading thread): no further table is read.
    const std::atomic<bool>* stop = nullptr;

    bool IsStopped() const { return stop != nullptr && stop->load(std::memory_order_relaxed); }
    // Why the file could not be read, empty when it was.
    wxString failure;
    // The part gauge of the read: its count and the steps taken.
    int32_t partCount = 0;
    int32_t partValue = 0;
};

#endif
