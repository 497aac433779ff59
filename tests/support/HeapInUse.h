#ifndef VEX_TESTS_SUPPORT_HEAPINUSE_H
#define VEX_TESTS_SUPPORT_HEAPINUSE_H

#include <cstddef>

// The bytes the process holds allocated from the heap right now (the
// sanitizers' own count in a sanitized build), for tests that look for
// memory left behind by work done many times.
size_t HeapBytesInUse();

#endif
