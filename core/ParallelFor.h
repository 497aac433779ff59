#ifndef VEX_CORE_PARALLELFOR_H
#define VEX_CORE_PARALLELFOR_H

#include <cstddef>
#include <functional>

class DatabaseProgress;

namespace vex {

// The cores this process may run on (at least one).
unsigned UsableCoreCount();

// Runs work(i) for every i below count, on every core: the calling thread
// and up to one more thread per core take runs of grain indices in turn.
// work must change nothing another index's work reads or writes. The
// progress object, when there is one, is told on the calling thread only,
// as a part of count steps. A thread that cannot start leaves its share to
// the others; an exception thrown by work, or by the progress object on the
// calling thread, stops the other runs and reaches the caller once every
// thread has ended.
void ParallelFor(size_t count, size_t grain, const std::function<void(size_t)>& work,
                 DatabaseProgress* progress);

} // namespace vex

#endif
