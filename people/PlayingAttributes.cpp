/*
 * Builds one table at compile time that ties each rating's name, byte and code to Player's
 * accessors, and serves it whole or by code.
 */
#include "people/PlayingAttributes.h"

#include "core/FourCC.h"
#include "people/Player.h"

#include <iterator>

namespace {

// The person shows the determination byte as its own, so no player
// control shows it.
constexpr bool SameText(const char* a, const char* b)
{
    // The shared terminator ends the recursion, so neither text is read past its end; "A" against
    // "AB" fails at the second character.
    return *a == *b && (*a == '\0' || SameText(a + 1, b + 1));
}

constexpr const char* ControlOf(const char* name)
{
    return SameText(name, "Determination") ? nullptr : name;
}

constexpr PlayingAttribute kAttributes[] = {
#define VEX_PLAYING_ROW(Name, byte, code) \
    {#Name, byte, vex::FourCC(code), ControlOf(#Name), &Player::Get##Name, &Player::Set##Name},
    VEX_PLAYING_ATTRIBUTES(VEX_PLAYING_ROW)
#undef VEX_PLAYING_ROW
};

} // namespace

const PlayingAttribute* GetPlayingAttributes(size_t& count)
{
    count = std::size(kAttributes);
    return kAttributes;
}

const PlayingAttribute* FindPlayingAttribute(uint32_t code)
{
    for (const PlayingAttribute& attribute : kAttributes) {
        if (attribute.code == code)
            return &attribute;
    }
    return nullptr;
}
