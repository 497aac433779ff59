#include "world/AwardLabels.h"

#include <wx/intl.h>

#include <cstddef>

namespace {

// A table whose codes run from 0 without gaps.
template <size_t N> bool Lookup(const char* const (&table)[N], uint8_t code, wxString& name)
{
    if (code >= N || table[code] == nullptr)
        return false;
    name = wxGetTranslation(table[code]);
    return true;
}

const char* const kVoting[] = {
    wxTRANSLATE("Invalid"),
    wxTRANSLATE("No Voting"),
    wxTRANSLATE("Competition Club Manager"),
    wxTRANSLATE("Nation Club Manager"),
    wxTRANSLATE("Continent Club Manager"),
    wxTRANSLATE("Continent Nation Manager"),
    wxTRANSLATE("World Club Manager"),
    wxTRANSLATE("World Nation Manager"),
    wxTRANSLATE("Any Manager"),
};

// Codes without a label are null.
const char* const kAwardTypes[] = {
    wxTRANSLATE("Not Set"),
    wxTRANSLATE("Club"),
    nullptr,
    wxTRANSLATE("Manager"),
    wxTRANSLATE("Top Goalscorer"),
    wxTRANSLATE("Most Man Of The Match"),
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, // 6 to 13
    wxTRANSLATE("Personality"),
    wxTRANSLATE("Goal"),
    wxTRANSLATE("Referee"),
    wxTRANSLATE("Youth Policy"),
    nullptr,
    wxTRANSLATE("Recruitment Policy"),
    wxTRANSLATE("Assistant Referee"),
    wxTRANSLATE("Chairman"),
    wxTRANSLATE("Physio"),
    nullptr,
    wxTRANSLATE("Coach"),
    nullptr, nullptr, nullptr, nullptr, nullptr, // 25 to 29
    wxTRANSLATE("Most Assists"),
    wxTRANSLATE("Quickest Goal"),
    wxTRANSLATE("100th League Goal"),
    wxTRANSLATE("Flair Player"),
    nullptr, nullptr, nullptr, // 34 to 36
    wxTRANSLATE("Highest Average Rating"),
    wxTRANSLATE("Highest Reputation"),
    wxTRANSLATE("Least Goals Conceded"),
    nullptr,
    wxTRANSLATE("Most Improved"),
    wxTRANSLATE("Fair Play Team"),
    wxTRANSLATE("Comeback"),
};
constexpr uint8_t kIgnoreAwardType = 255;

const char* const kDateRules[] = {
    wxTRANSLATE("Invalid"),
    wxTRANSLATE("Of The Week"),
    wxTRANSLATE("Of The Month"),
    wxTRANSLATE("Of The Season"),
    wxTRANSLATE("Of The Competition"),
    wxTRANSLATE("Of The Year"),
    wxTRANSLATE("On Specified Date"),
    wxTRANSLATE("Of The Round"),
    wxTRANSLATE("Of The Opening Or Closing Season"),
};

const char* const kBased[] = {
    wxTRANSLATE("Not Set"),
    wxTRANSLATE("Foreign Based Nationals"),
    wxTRANSLATE("Domestic Based"),
    wxTRANSLATE("Domestic Based Foreigners"),
    wxTRANSLATE("Domestic Based Nationals"),
    wxTRANSLATE("Based Anywhere Nationals"),
    wxTRANSLATE("Based Anywhere Anyone"),
    wxTRANSLATE("Domestic Based African"),
    wxTRANSLATE("Based Continent Anyone"),
};

const char* const kRecipientTypes[] = {
    wxTRANSLATE("Not Set"),
    wxTRANSLATE("Player"),
    wxTRANSLATE("Non Player"),
    wxTRANSLATE("Player or Non Player"),
    wxTRANSLATE("Referee"),
    nullptr,
    wxTRANSLATE("Rookie Player"),
    wxTRANSLATE("Squad of Players"),
    wxTRANSLATE("Club or Nation"),
};

const char* const kStatsScopes[] = {
    wxTRANSLATE("Not Set"),
    wxTRANSLATE("Domestic League"),
    wxTRANSLATE("Domestic Cup"),
    wxTRANSLATE("Domestic Overall"),
    wxTRANSLATE("Continental"),
    wxTRANSLATE("Overall Club"),
    wxTRANSLATE("International"),
    wxTRANSLATE("Overall"),
};

const char* const kVotingFormats[] = {
    wxTRANSLATE("Not Set"),
    wxTRANSLATE("One Vote Each"),
    wxTRANSLATE("3 Votes Weighted"),
};

const char* const kPreviousWinner[] = {
    wxTRANSLATE("Not Set"),
    wxTRANSLATE("Never"),
    wxTRANSLATE("Rarely"),
    wxTRANSLATE("Yes"),
};

const char* const kSideRules[] = {
    wxTRANSLATE("Any Side"),
    wxTRANSLATE("Left Side"),
    wxTRANSLATE("Right Side"),
    wxTRANSLATE("Centre"),
    wxTRANSLATE("Left or Right Side"),
};

} // namespace

bool GetAwardVotingName(uint8_t code, wxString& name)
{
    return Lookup(kVoting, code, name);
}

bool GetAwardTypeName(uint8_t code, wxString& name)
{
    if (code == kIgnoreAwardType) {
        name = _("Ignore");
        return true;
    }
    return Lookup(kAwardTypes, code, name);
}

bool GetAwardDateRuleName(uint8_t code, wxString& name)
{
    return Lookup(kDateRules, code, name);
}

bool GetAwardBasedName(uint8_t code, wxString& name)
{
    return Lookup(kBased, code, name);
}

bool GetAwardRecipientTypeName(uint8_t code, wxString& name)
{
    return Lookup(kRecipientTypes, code, name);
}

bool GetAwardStatsScopeName(uint8_t code, wxString& name)
{
    return Lookup(kStatsScopes, code, name);
}

bool GetAwardVotingFormatName(uint8_t code, wxString& name)
{
    return Lookup(kVotingFormats, code, name);
}

bool GetAwardPreviousWinnerName(uint8_t code, wxString& name)
{
    return Lookup(kPreviousWinner, code, name);
}

bool GetAwardSideRuleName(uint8_t code, wxString& name)
{
    return Lookup(kSideRules, code, name);
}
