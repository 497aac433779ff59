#ifndef VEX_PEOPLE_NONPLAYINGATTRIBUTES_H
#define VEX_PEOPLE_NONPLAYINGATTRIBUTES_H

#include <cstddef>
#include <cstdint>

class NonPlayer;

// One staff attribute of a non-player, as the editor binds it: the name of
// its accessors (Get<name>, Set<name>), its byte in the block, its property
// code (the null code for the two that have none), the control that shows
// it (null where none does), and the non-player's accessors.
struct NonPlayingAttribute
{
    const char* name;
    uint8_t byte;
    uint32_t code;
    const char* control;
    int8_t (NonPlayer::*get)() const;
    void (NonPlayer::*set)(int);
};

// The 40 attributes in byte order.
const NonPlayingAttribute* GetNonPlayingAttributes(size_t& count);
// The attribute a property code names; null for any other code and for
// the null code.
const NonPlayingAttribute* FindNonPlayingAttribute(uint32_t code);

#endif
