/*
 * Fills a team container with kits: each pass adds a default colour pair, then overwrites its
 * colours and design with values hashed from n and k, so the same n gives the same kits again.
 */
#include "tools/builder/WorldKits.h"

#include "core/Colour.h"
#include "core/ColourPair.h"
#include "world/TeamContainer.h"

void AddWorldKits(TeamContainer& container, int32_t n)
{
    const int32_t count = n % 4;
    for (int32_t k = 0; k < count; ++k) {
        container.AddDefaultColourPair();
        ColourPair* kit = container.GetKit(static_cast<size_t>(k));
        if (kit == nullptr)
            return;
        const uint32_t seed = static_cast<uint32_t>(n) * 2654435761u + static_cast<uint32_t>(k) * 40503u;
        kit->SetForeground(Colour(static_cast<uint16_t>(seed & 0x7FFF)));
        kit->SetBackground(Colour(static_cast<uint16_t>((seed >> 15) & 0x7FFF)));
        kit->SetTrim(Colour(static_cast<uint16_t>((seed >> 7) & 0x7FFF)));
        // The top byte, 0 to 255, is folded into designs 1 to 12: 30 gives 1 + 6 = 7.
        kit->SetKitDesign(static_cast<int8_t>(1 + (seed >> 24) % 12));
    }
}
