/*
 * Turns a player's position ratings into one line of text, and preferred move ids into names. Each
 * rating is first cut to a yes or no; the groups are then walked from goalkeeper to striker,
 * appending a group name and its side suffix. A slash flag carried from one group to the next lets
 * neighbours with the same sides share one suffix, so the order of the blocks matters. The style
 * is passed down to the table lookup, which picks the full, short or sort column.
 */
#include "people/PositionText.h"

#include "core/Translate.h"
#include "people/BasePlayingData.h"

#include <wx/intl.h>

#include <cstdint>

namespace {

// Lowest rating that counts as able to play a position: 15 does, 14 does not.
constexpr int kGoodRating = 15;

// The values index kGroupTexts, so a new group needs its row at the same place in that table.
enum Group
{
    kGoalkeeper,
    kSweeper,
    kDefender,
    kWingBack,
    kDefensiveMidfielder,
    kMidfielder,
    kAttackingMidfielder,
    kForward,
    kStriker,
};

struct Texts
{
    const char* full;
    const char* brief;
    // Not marked for translation, so sort keys come out the same in every language.
    const char* letter;
};

// wxTRANSLATE only marks the strings for extraction; the translation itself happens in TextFor.
const Texts kGroupTexts[] = {
    {wxTRANSLATE("Goalkeeper"), wxTRANSLATE("GK"), "A"},
    {wxTRANSLATE("Sweeper"), wxTRANSLATE("SW"), "B"},
    {wxTRANSLATE("Defender"), wxTRANSLATE("D"), "C"},
    {wxTRANSLATE("Wing Back"), wxTRANSLATE("WB"), "D"},
    {wxTRANSLATE("Defensive Midfielder"), wxTRANSLATE("DM"), "E"},
    {wxTRANSLATE("Midfielder"), wxTRANSLATE("M"), "F"},
    {wxTRANSLATE("Attacking Midfielder"), wxTRANSLATE("AM"), "G"},
    {wxTRANSLATE("Forward"), wxTRANSLATE("F"), "H"},
    {wxTRANSLATE("Striker"), wxTRANSLATE("ST"), "I"},
};

// Right, left, centre: the order in which sides are named.
const Texts kSideTexts[] = {
    {wxTRANSLATE("Right"), wxTRANSLATE("R"), "A"},
    {wxTRANSLATE("Left"), wxTRANSLATE("L"), "B"},
    {wxTRANSLATE("Centre"), wxTRANSLATE("C"), "C"},
};

// An unknown style gives an empty string, which is what makes both append helpers below add
// nothing for it.
wxString TextFor(const Texts& texts, int style)
{
    switch (style) {
    case kPositionTextFull:
        return vex::Translate(texts.full);
    case kPositionTextShort:
        return vex::Translate(texts.brief);
    case kPositionTextSort:
        return texts.letter;
    default:
        return wxString();
    }
}

// A deferred separator ("/") joins a group to the one before it so that
// both share the side suffix that follows.
void AppendGroup(wxString& text, Group group, int style, bool slash)
{
    // The text may already hold something from the caller, which then gets a separator too. Sort
    // keys take none: a sweeper who is also a central defender gives "BC C".
    if (!text.empty() && (style == kPositionTextFull || style == kPositionTextShort))
        text += slash ? "/" : ", ";
    text += TextFor(kGroupTexts[group], style);
}

// For right and left this appends " (Right, Left)" in the full style and " RL" in the short one. A
// sort key keeps just the first side, here " A".
void AppendSides(wxString& text, bool right, bool left, bool centre, int style)
{
    const bool flags[] = {right, left, centre};
    wxString sides;
    for (int i = 0; i < 3; ++i) {
        if (!flags[i])
            continue;
        if (style == kPositionTextFull) {
            if (!sides.empty())
                sides += ", ";
            sides += TextFor(kSideTexts[i], style);
        } else if (style == kPositionTextShort || (style == kPositionTextSort && sides.empty())) {
            sides += TextFor(kSideTexts[i], style);
        }
    }
    if (sides.empty())
        return;
    if (style == kPositionTextFull)
        text += " (" + sides + ")";
    else
        text += " " + sides;
}

bool Good(int rating) { return rating >= kGoodRating; }

} // namespace

void GetPositionText(const BasePlayingData& r, int style, wxString& text)
{
    const bool gk = Good(r.GetGoalkeeper());
    const bool sw = Good(r.GetSweeper());
    const bool fr = Good(r.GetFreeRole());
    const bool dl = Good(r.GetDefenderLeftSide());
    const bool dc = Good(r.GetDefenderCentral());
    const bool dr = Good(r.GetDefenderRightSide());
    const bool dm = Good(r.GetDefensiveMidfielderCentral());
    const bool ml = Good(r.GetMidfielderLeftSide());
    const bool mc = Good(r.GetMidfielderCentral());
    const bool mr = Good(r.GetMidfielderRightSide());
    const bool aml = Good(r.GetAttackingMidfielderLeftSide());
    const bool amc = Good(r.GetAttackingMidfielderCentral());
    const bool amr = Good(r.GetAttackingMidfielderRightSide());
    const bool st = Good(r.GetAttackerCentral());
    const bool wbl = Good(r.GetWingBackLeftSide());
    const bool wbr = Good(r.GetWingBackRightSide());
    const bool anyMidfield = ml || mc || mr;

    // A goalkeeper is named alone, whatever the other ratings say.
    if (gk) {
        AppendGroup(text, kGoalkeeper, style, false);
        return;
    }
    if (sw)
        AppendGroup(text, kSweeper, style, false);

    bool slash = false;
    if (dl || dc || dr) {
        AppendGroup(text, kDefender, style, false);
        // The suffix waits for the wing backs when both groups cover the same flanks and the
        // centre is not good: right and left in each give "D/WB RL".
        slash = (wbl || wbr) && wbl == dl && wbr == dr && !dc;
        // The midfield can share the suffix as well, unless a defensive midfielder would be named
        // in between: dc and mc alone give "D/M C".
        if (anyMidfield && !dm && ml == dl && mr == dr && mc == dc)
            slash = true;
        else if (!slash)
            AppendSides(text, dr, dl, dc, style);
    }

    if (wbl || wbr) {
        AppendGroup(text, kWingBack, style, slash);
        // The same deferral towards the midfield. Wing backs have no centre, so mc must be false:
        // wbr and mr give "WB/M R".
        if (anyMidfield && !dm && ml == wbl && mr == wbr && !mc) {
            slash = true;
        } else {
            AppendSides(text, wbr, wbl, false, style);
            // The suffix is written, so the next group has to start after a comma.
            slash = false;
        }
    }

    bool centralMidfieldTaken = false;
    if (dm) {
        AppendGroup(text, kDefensiveMidfielder, style, false);
        // Defensive midfielder stands in for a purely central midfield: dm and mc give "DM", but
        // with ml added the text is "DM, M LC".
        centralMidfieldTaken = mc && !ml && !mr;
    }

    // A good attacking midfield rating absorbs the midfield ones, and no separate Midfielder is
    // named: mc and aml give "AM LC".
    if (aml || amc || amr) {
        AppendGroup(text, kAttackingMidfielder, style, slash);
        // With aml and amr false, amc must have led here, so the last comparison comes down to st.
        // Forward then writes the shared suffix: "AM/F C".
        if (!ml && !aml && !mr && !amr && (mc || amc) == st) {
            slash = true;
        } else {
            AppendSides(text, mr || amr, ml || aml, mc || amc, style);
            slash = false;
        }
    } else if (anyMidfield && !centralMidfieldTaken) {
        AppendGroup(text, kMidfielder, style, slash);
        AppendSides(text, mr, ml, mc, style);
    }

    if (st) {
        // The free role rating counts only here, turning a striker into a forward: st alone gives
        // "ST", st with fr gives "F C".
        if (amc || fr) {
            AppendGroup(text, kForward, style, slash);
            AppendSides(text, false, false, true, style);
        } else {
            AppendGroup(text, kStriker, style, false);
        }
    }
}

bool GetPreferredMoveName(int id, wxString& text)
{
    // The position in the list is the move's id, so entries must not be reordered. A missing entry
    // would leave a null pointer at the end that the range test lets through.
    static const char* const kMoveNames[kPreferredMoveCount] = {
        wxTRANSLATE("Runs With Ball Down Left"),
        wxTRANSLATE("Runs With Ball Down Right"),
        wxTRANSLATE("Runs With Ball Through The Center"),
        wxTRANSLATE("Gets Into Opposition Area"),
        wxTRANSLATE("Moves Into Channels"),
        wxTRANSLATE("Gets Forward Whenever Possible"),
        wxTRANSLATE("Plays Short Simple Passes"),
        wxTRANSLATE("Tries Killer Balls Often"),
        wxTRANSLATE("Shoots Long"),
        wxTRANSLATE("Shoots With Power"),
        wxTRANSLATE("Places Shots"),
        wxTRANSLATE("Curls Ball"),
        wxTRANSLATE("Likes To Round Keeper"),
        wxTRANSLATE("Likes To Try To Break Offside Trap"),
        wxTRANSLATE("Uses Outside Of Foot"),
        wxTRANSLATE("Marks Opponent Tightly"),
        wxTRANSLATE("Winds Up Opponents"),
        wxTRANSLATE("Argues With Officials"),
        wxTRANSLATE("Plays With Back To Goal"),
        wxTRANSLATE("Comes Deep To Get Ball"),
        wxTRANSLATE("Plays One Twos"),
        wxTRANSLATE("Likes To Lob Keeper"),
        wxTRANSLATE("Dictates Tempo"),
        wxTRANSLATE("Attempts Overhead Kicks"),
        wxTRANSLATE("Looks For Pass Not Shot"),
        wxTRANSLATE("Plays No Through Balls"),
        wxTRANSLATE("Stops Play"),
        wxTRANSLATE("Knocks Ball Past Opponent"),
        wxTRANSLATE("Moves Ball To Right Foot Before Dribble Attempt"),
        wxTRANSLATE("Moves Ball To Left Foot Before Dribble Attempt"),
        wxTRANSLATE("Dwells On Ball"),
        wxTRANSLATE("Arrives Late In Opposition Area"),
        wxTRANSLATE("Tries To Play Way Out Of Trouble"),
        wxTRANSLATE("Stays Back At All Times"),
        wxTRANSLATE("Avoids Using Weaker Foot"),
        wxTRANSLATE("Tries Tricks"),
        wxTRANSLATE("Tries Long Range Freekicks"),
        wxTRANSLATE("Dives Into Tackles"),
        wxTRANSLATE("Does Not Dive Into Tackles"),
        wxTRANSLATE("Cuts Inside"),
        wxTRANSLATE("Hugs Line"),
        wxTRANSLATE("Gets Crowd Going"),
        wxTRANSLATE("Tries First Time Shots"),
        wxTRANSLATE("Tries Long Range Passes"),
        wxTRANSLATE("Likes Ball Played Into Feet"),
        wxTRANSLATE("Hits Freekicks With Power"),
        wxTRANSLATE("Likes To Beat Man Repeatedly"),
        wxTRANSLATE("Likes To Switch Ball To Other Flank"),
    };
    // The cast wraps before the range test: 256 becomes 0 and gets the first name, while -1
    // becomes 255 and is refused.
    const uint8_t move = static_cast<uint8_t>(id);
    if (move >= kPreferredMoveCount)
        return false;
    text = vex::Translate(kMoveNames[move]);
    return true;
}
