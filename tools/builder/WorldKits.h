#ifndef VEX_TOOLS_BUILDER_WORLDKITS_H
#define VEX_TOOLS_BUILDER_WORLDKITS_H

#include <cstdint>

class TeamContainer;

// Kits for the clubs and nations the builder makes: the n-th container
// gets n % 4 kits (none, home, home and away, all three), their colours
// and designs worked out from n. The random source is not drawn from, so
// the rest of the world stays as it was.
void AddWorldKits(TeamContainer& container, int32_t n);

#endif
