/*
 * Maps the numeric rule codes of an award to labels. Each constant list pairs codes with texts and
 * feeds one Vocabulary, which the editor can list and the functions at the end search. Those
 * functions take the code as an unsigned byte and turn it back into the signed value the lists are
 * keyed by. The position and run-by vocabularies have no such function here and are reached
 * directly.
 */
#include "world/AwardLabels.h"

#include <wx/intl.h>

namespace vex {

namespace {

// wxTRANSLATE only marks a text for the message catalogue and leaves it in the source language, so
// these lists can be compile-time constants. The translation has to happen later, when a label is
// asked for.
constexpr VocabularyEntry kVotingEntries[] = {
    {0, wxTRANSLATE("Invalid")},
    {1, wxTRANSLATE("No Voting")},
    {2, wxTRANSLATE("Competition Club Manager")},
    {3, wxTRANSLATE("Nation Club Manager")},
    {4, wxTRANSLATE("Continent Club Manager")},
    {5, wxTRANSLATE("Continent Nation Manager")},
    {6, wxTRANSLATE("World Club Manager")},
    {7, wxTRANSLATE("World Nation Manager")},
    {8, wxTRANSLATE("Any Manager")},
};
// The type is stored signed: -1 is "Ignore".
constexpr VocabularyEntry kTypeEntries[] = {
    {-1, wxTRANSLATE("Ignore")},
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("Club")},
    {3, wxTRANSLATE("Manager")},
    {4, wxTRANSLATE("Top Goalscorer")},
    {5, wxTRANSLATE("Most Man Of The Match")},
    {14, wxTRANSLATE("Personality")},
    {15, wxTRANSLATE("Goal")},
    {16, wxTRANSLATE("Referee")},
    {17, wxTRANSLATE("Youth Policy")},
    {19, wxTRANSLATE("Recruitment Policy")},
    {20, wxTRANSLATE("Assistant Referee")},
    {21, wxTRANSLATE("Chairman")},
    {22, wxTRANSLATE("Physio")},
    {24, wxTRANSLATE("Coach")},
    {30, wxTRANSLATE("Most Assists")},
    {31, wxTRANSLATE("Quickest Goal")},
    {32, wxTRANSLATE("100th League Goal")},
    {33, wxTRANSLATE("Flair Player")},
    {37, wxTRANSLATE("Highest Average Rating")},
    {38, wxTRANSLATE("Highest Reputation")},
    {39, wxTRANSLATE("Least Goals Conceded")},
    {41, wxTRANSLATE("Most Improved")},
    {42, wxTRANSLATE("Fair Play Team")},
    {43, wxTRANSLATE("Comeback")},
};
// The codes run from 0 to 8 without a gap, unlike those of the award types above.
constexpr VocabularyEntry kDateRuleEntries[] = {
    {0, wxTRANSLATE("Invalid")},
    {1, wxTRANSLATE("Of The Week")},
    {2, wxTRANSLATE("Of The Month")},
    {3, wxTRANSLATE("Of The Season")},
    {4, wxTRANSLATE("Of The Competition")},
    {5, wxTRANSLATE("Of The Year")},
    {6, wxTRANSLATE("On Specified Date")},
    {7, wxTRANSLATE("Of The Round")},
    {8, wxTRANSLATE("Of The Opening Or Closing Season")},
};
// The number is the stored value, so a new rule needs a new number; renumbering would change the
// meaning of saved awards.
constexpr VocabularyEntry kBasedEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("Foreign Based Nationals")},
    {2, wxTRANSLATE("Domestic Based")},
    {3, wxTRANSLATE("Domestic Based Foreigners")},
    {4, wxTRANSLATE("Domestic Based Nationals")},
    {5, wxTRANSLATE("Based Anywhere Nationals")},
    {6, wxTRANSLATE("Based Anywhere Anyone")},
    {7, wxTRANSLATE("Domestic Based African")},
    {8, wxTRANSLATE("Based Continent Anyone")},
};
// These are plain codes, not flags: 3 happens to cover 1 and 2, but 6 is Rookie Player and not a
// mix of 2 and 4. Code 5 has no entry.
constexpr VocabularyEntry kRecipientTypeEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("Player")},
    {2, wxTRANSLATE("Non Player")},
    {3, wxTRANSLATE("Player or Non Player")},
    {4, wxTRANSLATE("Referee")},
    {6, wxTRANSLATE("Rookie Player")},
    {7, wxTRANSLATE("Squad of Players")},
    {8, wxTRANSLATE("Club or Nation")},
};
constexpr VocabularyEntry kStatsScopeEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("Domestic League")},
    {2, wxTRANSLATE("Domestic Cup")},
    {3, wxTRANSLATE("Domestic Overall")},
    {4, wxTRANSLATE("Continental")},
    {5, wxTRANSLATE("Overall Club")},
    {6, wxTRANSLATE("International")},
    {7, wxTRANSLATE("Overall")},
};
constexpr VocabularyEntry kVotingFormatEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("One Vote Each")},
    {2, wxTRANSLATE("3 Votes Weighted")},
};
// Not Set and Never are separate answers, 0 and 1, so the code must not be tested as a yes or no
// value.
constexpr VocabularyEntry kPreviousWinnerEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("Never")},
    {2, wxTRANSLATE("Rarely")},
    {3, wxTRANSLATE("Yes")},
};
// Here 0 is a real choice, Any Side, while in the other lists of this file it stands for Invalid
// or Not Set.
constexpr VocabularyEntry kSideRuleEntries[] = {
    {0, wxTRANSLATE("Any Side")},
    {1, wxTRANSLATE("Left Side")},
    {2, wxTRANSLATE("Right Side")},
    {3, wxTRANSLATE("Centre")},
    {4, wxTRANSLATE("Left or Right Side")},
};
// Position masks an award may be restricted to.
constexpr VocabularyEntry kPositionEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("Goalkeeper")},
    {2, wxTRANSLATE("Sweeper")},
    {12, wxTRANSLATE("Full Back")},
    {30, wxTRANSLATE("Defender")},
    {96, wxTRANSLATE("Wing Back")},
    {128, wxTRANSLATE("Defensive Midfielder")},
    {16256, wxTRANSLATE("Midfielder")},
    {14336, wxTRANSLATE("Attacking Midfielder")},
    {6144, wxTRANSLATE("Winger")},
    {16384, wxTRANSLATE("Striker")},
};
constexpr VocabularyEntry kRunByEntries[] = {
    {0, wxTRANSLATE("Not Set")},
    {1, wxTRANSLATE("Football Association")},
    {2, wxTRANSLATE("Media")},
    {3, wxTRANSLATE("Players")},
};

} // namespace

// A const object at namespace scope is private to its source file by default; the extern
// declarations in the included header are what make these visible elsewhere.
const Vocabulary kAwardVotings(kVotingEntries);
// The type codes have gaps, such as 2, 6 to 13 and 18, so a position in this list is not the
// stored code.
const Vocabulary kAwardTypes(kTypeEntries);
const Vocabulary kAwardDateRules(kDateRuleEntries);
const Vocabulary kAwardBasedRules(kBasedEntries);
const Vocabulary kAwardRecipientTypes(kRecipientTypeEntries);
const Vocabulary kAwardStatsScopes(kStatsScopeEntries);
const Vocabulary kAwardVotingFormats(kVotingFormatEntries);
const Vocabulary kAwardPreviousWinnerRules(kPreviousWinnerEntries);
const Vocabulary kAwardSideRules(kSideRuleEntries);
// These values are bit masks, and the wider ones contain the narrower: Defender is 30 = 2 + 4 + 8
// + 16, which includes Sweeper (2) and Full Back (12 = 4 + 8). Midfielder, 16256, likewise covers
// 128 and 14336. The lookup is by the whole mask, so a combination not listed, such as 6, has no
// entry.
const Vocabulary kAwardPositions(kPositionEntries);
const Vocabulary kAwardRunBy(kRunByEntries);

} // namespace vex

// Codes up to 127 pass through the cast unchanged. Larger ones turn negative, so 200 is looked up
// as -56, which no voting entry has, and the answer is false.
bool GetAwardVotingName(uint8_t code, wxString& name)
{
    return vex::kAwardVotings.GetLabelOf(static_cast<int8_t>(code), name);
}

// The cast matters here: 255 becomes -1 and finds "Ignore", the one negative entry in these lists.
// Without it that type would have no label.
bool GetAwardTypeName(uint8_t code, wxString& name)
{
    return vex::kAwardTypes.GetLabelOf(static_cast<int8_t>(code), name);
}

bool GetAwardDateRuleName(uint8_t code, wxString& name)
{
    return vex::kAwardDateRules.GetLabelOf(static_cast<int8_t>(code), name);
}

bool GetAwardBasedName(uint8_t code, wxString& name)
{
    return vex::kAwardBasedRules.GetLabelOf(static_cast<int8_t>(code), name);
}

// Code 5 falls in the gap of its list and answers false, though 4 and 6 have labels.
bool GetAwardRecipientTypeName(uint8_t code, wxString& name)
{
    return vex::kAwardRecipientTypes.GetLabelOf(static_cast<int8_t>(code), name);
}

bool GetAwardStatsScopeName(uint8_t code, wxString& name)
{
    return vex::kAwardStatsScopes.GetLabelOf(static_cast<int8_t>(code), name);
}

bool GetAwardVotingFormatName(uint8_t code, wxString& name)
{
    return vex::kAwardVotingFormats.GetLabelOf(static_cast<int8_t>(code), name);
}

bool GetAwardPreviousWinnerName(uint8_t code, wxString& name)
{
    return vex::kAwardPreviousWinnerRules.GetLabelOf(static_cast<int8_t>(code), name);
}

bool GetAwardSideRuleName(uint8_t code, wxString& name)
{
    return vex::kAwardSideRules.GetLabelOf(static_cast<int8_t>(code), name);
}
