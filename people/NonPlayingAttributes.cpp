#include "people/NonPlayingAttributes.h"

#include "core/FourCC.h"
#include "people/NonPlayer.h"

#include <iterator>

namespace {

// Which control shows an attribute: its own name, except the marking that
// the player's marking already names, the determination the person shows
// as its own, and the two attributes nothing names.
constexpr bool SameText(const char* a, const char* b)
{
    return *a == *b && (*a == '\0' || SameText(a + 1, b + 1));
}

constexpr const char* ControlOf(const char* name, uint32_t code)
{
    if (code == vex::kNullCode || SameText(name, "Determination"))
        return nullptr;
    return SameText(name, "Marking") ? "NonPlayerMarking" : name;
}

constexpr NonPlayingAttribute kAttributes[] = {
#define VEX_NON_PLAYING_ROW(Name, byte, code)                                                        \
    {#Name, byte, vex::FourCC(code), ControlOf(#Name, vex::FourCC(code)), &NonPlayer::Get##Name, \
     &NonPlayer::Set##Name},
    VEX_NON_PLAYING_ATTRIBUTES(VEX_NON_PLAYING_ROW)
#undef VEX_NON_PLAYING_ROW
};

} // namespace

const NonPlayingAttribute* GetNonPlayingAttributes(size_t& count)
{
    count = std::size(kAttributes);
    return kAttributes;
}

const NonPlayingAttribute* FindNonPlayingAttribute(uint32_t code)
{
    if (code == vex::kNullCode)
        return nullptr;
    for (const NonPlayingAttribute& attribute : kAttributes) {
        if (attribute.code == code)
            return &attribute;
    }
    return nullptr;
}
