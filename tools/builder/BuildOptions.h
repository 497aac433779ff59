#ifndef VEX_TOOLS_BUILDER_BUILDOPTIONS_H
#define VEX_TOOLS_BUILDER_BUILDOPTIONS_H

#include <cstdint>

// How big a database the builder makes, and from which seed: the same
// options always give the same folder, byte for byte. Every other kind is
// counted from the people, so that the default world is as big as the
// game's own and a smaller one keeps its proportions.
struct BuildOptions
{
    static constexpr int32_t kGameSizePeople = 250000;

    int32_t people = kGameSizePeople;
    uint32_t seed = 1;
};

#endif
