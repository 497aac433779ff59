#ifndef VEX_WORLD_AWARDLABELS_H
#define VEX_WORLD_AWARDLABELS_H

#include "core/Vocabulary.h"

#include <wx/string.h>

#include <cstdint>

namespace vex {

// An award's rule codes, in the order the editor lists them.
extern const Vocabulary kAwardVotings;
extern const Vocabulary kAwardTypes;
extern const Vocabulary kAwardDateRules;
extern const Vocabulary kAwardBasedRules;
extern const Vocabulary kAwardRecipientTypes;
extern const Vocabulary kAwardStatsScopes;
extern const Vocabulary kAwardVotingFormats;
extern const Vocabulary kAwardPreviousWinnerRules;
extern const Vocabulary kAwardSideRules;
extern const Vocabulary kAwardPositions;
extern const Vocabulary kAwardRunBy;

} // namespace vex

// Translated labels of an award's rule codes. Each answers false, leaving
// the text untouched, for a code without a label. The codes are stored as
// signed bytes and looked up by their unsigned value (-1 is code 255).
bool GetAwardVotingName(uint8_t code, wxString& name);
bool GetAwardTypeName(uint8_t code, wxString& name);
bool GetAwardDateRuleName(uint8_t code, wxString& name);
bool GetAwardBasedName(uint8_t code, wxString& name);
bool GetAwardRecipientTypeName(uint8_t code, wxString& name);
bool GetAwardStatsScopeName(uint8_t code, wxString& name);
bool GetAwardVotingFormatName(uint8_t code, wxString& name);
bool GetAwardPreviousWinnerName(uint8_t code, wxString& name);
bool GetAwardSideRuleName(uint8_t code, wxString& name);

#endif
