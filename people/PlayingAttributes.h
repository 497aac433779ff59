#ifndef VEX_PEOPLE_PLAYINGATTRIBUTES_H
#define VEX_PEOPLE_PLAYINGATTRIBUTES_H

#include <cstddef>
#include <cstdint>

class Player;

// One named rating of a player, as the editor binds it: the name of its
// accessors (Get<name>, Set<name>), its byte in the playing block, its
// property code, the control that shows it (null where none does), and the
// player's accessors.
struct PlayingAttribute
{
    const char* name;
    uint8_t byte;
    uint32_t code;
    const char* control;
    int8_t (Player::*get)() const;
    void (Player::*set)(int);
};

// The 70 named ratings in byte order.
const PlayingAttribute* GetPlayingAttributes(size_t& count);
// The rating a property code names; null for any other code.
const PlayingAttribute* FindPlayingAttribute(uint32_t code);

#endif
