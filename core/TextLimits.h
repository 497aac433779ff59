#ifndef VEX_CORE_TEXTLIMITS_H
#define VEX_CORE_TEXTLIMITS_H

#include <cstdint>

namespace vex {

// The longest text, in UTF-16 units, that a database file may hold. The
// longest the game stores are descriptions of a few hundred characters; a
// count above this is damage (or an attack) and is refused before anything
// is read or allocated for it, and a text this long is never written.
constexpr uint32_t kMaxTextLength = 1000000;

} // namespace vex

#endif
