#ifndef VEX_TOOLS_BUILDER_BUILDOPTIONS_H
#define VEX_TOOLS_BUILDER_BUILDOPTIONS_H

#include <cstdint>

// How big a database the builder makes, and from which seed: the same
// options always give the same folder, byte for byte.
struct BuildOptions
{
    int32_t people = 1000;
    uint32_t seed = 1;
};

#endif
