#ifndef VEX_PEOPLE_JOBCODES_H
#define VEX_PEOPLE_JOBCODES_H

#include "core/Vocabulary.h"

#include <wx/string.h>

#include <cstdint>

// Job codes: 0 no job, 1 player, an even code from 2 up a staff post, and an
// odd code above 1 a player who also holds the post of the code below it.
// The low bit is the player bit.

// The translated label of a job code; false, text untouched, for a code
// without a label. The code is taken as an unsigned byte.
bool GetJobName(int code, wxString& text);

bool IsNoJob(uint8_t code);
bool IsPlayerJob(uint8_t code);
bool IsStaffJob(uint8_t code);
bool IsPlayerStaffJob(uint8_t code);
bool IsManagerJob(uint8_t code);
bool IsCoachingJob(uint8_t code);
bool IsPhysioJob(uint8_t code);
bool IsScoutJob(uint8_t code);
bool IsChairmanJob(uint8_t code);
bool IsDirectorJob(uint8_t code);
bool IsClubJob(uint8_t code);
bool IsNationJob(uint8_t code);
bool IsContractedJob(uint8_t code);
bool HasPlayerStaffVariant(uint8_t code);

// The staff post of a code: the code without its player bit when that is a
// staff post, otherwise 2 (Coach).
uint8_t ToStaffJob(uint8_t code);

namespace vex {

// The job codes that have a label, in code order.
extern const Vocabulary kJobs;

} // namespace vex

#endif
