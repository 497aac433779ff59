#ifndef VEX_PEOPLE_POSITIONTEXT_H
#define VEX_PEOPLE_POSITIONTEXT_H

#include <wx/string.h>

class BasePlayingData;

// Styles of the position text.
enum PositionTextStyle
{
    kPositionTextFull = 0,  // "Defender (Right, Left)"
    kPositionTextShort = 1, // "D RL"
    kPositionTextSort = 2,  // letter code, a sort key only
};

// Number of preferred moves with a name (ids 0 to 47).
constexpr int kPreferredMoveCount = 48;

// Appends to text the positions the ratings say the player can play (a
// rating above 14). A style outside 0 to 2 appends nothing.
void GetPositionText(const BasePlayingData& ratings, int style, wxString& text);

// The translated name of a preferred move; the id is taken as a byte. False,
// text untouched, for an id without a name.
bool GetPreferredMoveName(int id, wxString& text);

#endif
