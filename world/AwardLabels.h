#ifndef VEX_WORLD_AWARDLABELS_H
#define VEX_WORLD_AWARDLABELS_H

#include <wx/string.h>

#include <cstdint>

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
