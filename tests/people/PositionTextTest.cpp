/*
 * Checks the text made from a player's position ratings, and the lookup of preferred move names.
 * Ratings are set through the playing data's setters, and the text is then made in a full, a short
 * and a sort style. A rating counts from 15 upward, and positions that share their sides are
 * merged into one group. The position text is appended to the string it is given, whereas the move
 * name replaces it.
 */
#include "people/PositionText.h"

#include "people/BasePlayingData.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Position bytes of the block (the ratings the position text reads).
enum Position
{
    // These numbers only serve as labels that SetRating turns into setter calls, so a new position
    // needs a case there and a place in kAllPositions too.
    GK = 0,
    SW = 1,
    FR = 8,
    DL = 12,
    DC = 13,
    DR = 14,
    DM = 15,
    ML = 16,
    MC = 17,
    MR = 18,
    AML = 19,
    AMC = 20,
    AMR = 21,
    ST = 22,
    WBL = 23,
    WBR = 24,
};

void SetRating(BasePlayingData& data, int position, int rating)
{
    switch (position) {
    case GK: data.SetGoalkeeper(rating); break;
    case SW: data.SetSweeper(rating); break;
    case FR: data.SetFreeRole(rating); break;
    case DL: data.SetDefenderLeftSide(rating); break;
    case DC: data.SetDefenderCentral(rating); break;
    case DR: data.SetDefenderRightSide(rating); break;
    case DM: data.SetDefensiveMidfielderCentral(rating); break;
    case ML: data.SetMidfielderLeftSide(rating); break;
    case MC: data.SetMidfielderCentral(rating); break;
    case MR: data.SetMidfielderRightSide(rating); break;
    case AML: data.SetAttackingMidfielderLeftSide(rating); break;
    case AMC: data.SetAttackingMidfielderCentral(rating); break;
    case AMR: data.SetAttackingMidfielderRightSide(rating); break;
    case ST: data.SetAttackerCentral(rating); break;
    case WBL: data.SetWingBackLeftSide(rating); break;
    case WBR: data.SetWingBackRightSide(rating); break;
    }
}

const int kAllPositions[] = {GK, SW, FR, DL, DC, DR, DM, ML, MC, MR, AML, AMC, AMR, ST, WBL, WBR};

// Every position at the base rating, the named ones at 20.
void Rate(BasePlayingData& data, std::initializer_list<int> good, int base = 1)
{
    // The base goes in first so that no position is left at an unset value; the good ones then
    // overwrite it. In the other order the base would wipe them out.
    for (int position : kAllPositions)
        SetRating(data, position, base);
    for (int position : good)
        SetRating(data, position, 20);
}

wxString Text(const BasePlayingData& data, int style)
{
    // GetPositionText appends, so the text has to start empty for the result to stand alone.
    wxString text;
    GetPositionText(data, style, text);
    return text;
}

struct Case
{
    std::initializer_list<int> good;
    const char* full;
    const char* brief;
    const char* sort;
};

TEST(PositionText, ExamplesInTheThreeStyles)
{
    // Sides are listed right, left, centre whatever the order of the input. Neighbouring roles
    // merge when their sides agree: AMC with ST gives "AM/F C", while AML with ST stays "AM L,
    // ST". Some roles hide others, as GK hides DC and DM hides MC. The sort style uses a letter
    // per role and just the first side: DR, DL and DC give "C A". Its groups follow without a
    // comma: DC is "C C", DM is "E", together "C CE".
    const Case cases[] = {
        {{GK, DC}, "Goalkeeper", "GK", "A"},
        {{DR, DL, DC}, "Defender (Right, Left, Centre)", "D RLC", "C A"},
        {{DC}, "Defender (Centre)", "D C", "C C"},
        {{DR, MR}, "Defender/Midfielder (Right)", "D/M R", "CF A"},
        {{DL, WBL}, "Defender/Wing Back (Left)", "D/WB L", "CD B"},
        {{DC, DM}, "Defender (Centre), Defensive Midfielder", "D C, DM", "C CE"},
        {{DM, MC}, "Defensive Midfielder", "DM", "E"},
        {{MC}, "Midfielder (Centre)", "M C", "F C"},
        {{WBR, MR}, "Wing Back/Midfielder (Right)", "WB/M R", "DF A"},
        {{AMC, ST}, "Attacking Midfielder/Forward (Centre)", "AM/F C", "GH C"},
        {{AML, ST}, "Attacking Midfielder (Left), Striker", "AM L, ST", "G BI"},
        {{MR, AMC}, "Attacking Midfielder (Right, Centre)", "AM RC", "G A"},
        {{ST, FR}, "Forward (Centre)", "F C", "H C"},
        {{ST}, "Striker", "ST", "I"},
        {{SW}, "Sweeper", "SW", "B"},
        {{}, "", "", ""},
    };
    for (const Case& c : cases) {
        BasePlayingData data;
        Rate(data, c.good);
        EXPECT_EQ(wxString(c.full), Text(data, kPositionTextFull));
        EXPECT_EQ(wxString(c.brief), Text(data, kPositionTextShort));
        EXPECT_EQ(wxString(c.sort), Text(data, kPositionTextSort));
    }
}

TEST(PositionText, FifteenCountsFourteenDoesNot)
{
    BasePlayingData data;
    // All positions at 14 leave the text empty in the three valid styles, 0 to 2; raising one of
    // them to 15 is enough to name it.
    Rate(data, {}, 14);
    for (int style = 0; style < 3; ++style)
        EXPECT_EQ(wxString(), Text(data, style));

    SetRating(data, MC, 15);
    EXPECT_EQ(wxString("Midfielder (Centre)"), Text(data, kPositionTextFull));
}

TEST(PositionText, AppendsToTheGivenTextAndIgnoresUnknownStyles)
{
    BasePlayingData data;
    Rate(data, {DC, DM});
    // Text already present counts as an earlier group, so a comma and a space come before the
    // first position.
    wxString text = "x";
    GetPositionText(data, kPositionTextFull, text);
    EXPECT_EQ(wxString("x, Defender (Centre), Defensive Midfielder"), text);

    // A style outside 0 to 2 adds nothing, even though DC and DM are both rated 20.
    EXPECT_EQ(wxString(), Text(data, 3));
    EXPECT_EQ(wxString(), Text(data, -1));
}

TEST(PreferredMoves, NamesByByteId)
{
    const struct
    {
        // Only the low byte of the ID counts: 256 becomes 0 and 303 becomes 47. The last name is
        // at 47, so 48 and 255 are not found.
        int id;
        bool found;
        const char* name;
    } cases[] = {
        {0, true, "Runs With Ball Down Left"},
        {28, true, "Moves Ball To Right Foot Before Dribble Attempt"},
        {47, true, "Likes To Switch Ball To Other Flank"},
        {48, false, ""},
        {255, false, ""},
        {256, true, "Runs With Ball Down Left"},
        {303, true, "Likes To Switch Ball To Other Flank"},
    };
    for (const auto& c : cases) {
        // The starting text shows both outcomes: a found name replaces it, a missing one leaves it
        // as it was.
        wxString text = "untouched";
        EXPECT_EQ(c.found, GetPreferredMoveName(c.id, text)) << c.id;
        EXPECT_EQ(c.found ? wxString(c.name) : wxString("untouched"), text) << c.id;
    }
}

} // namespace
