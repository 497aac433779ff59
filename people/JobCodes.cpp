/*
 * Maps job codes to labels and sorts them into groups by comparing numbers. The label table is
 * wrapped in kJobs, which GetJobName searches, while the yes/no tests carry their own lists of
 * codes and never consult the table. A new code therefore has to be added to the table and to each
 * test it belongs to. IsManagerJob and IsCoachingJob mask the low bit first and so treat a post
 * and its player variant alike.
 */
#include "people/JobCodes.h"

#include <wx/intl.h>

namespace vex {

namespace {

// Every job code that has a label, in code order.
constexpr VocabularyEntry kJobEntries[] = {
    {1, wxTRANSLATE("Player")},
    {2, wxTRANSLATE("Coach")},
    {3, wxTRANSLATE("Player / Coach")},
    {4, wxTRANSLATE("Chairman")},
    {6, wxTRANSLATE("Director")},
    {8, wxTRANSLATE("Managing Director")},
    {10, wxTRANSLATE("Director Of Football")},
    {12, wxTRANSLATE("Physio")},
    {14, wxTRANSLATE("Scout")},
    {16, wxTRANSLATE("Manager")},
    {17, wxTRANSLATE("Player / Manager")},
    {20, wxTRANSLATE("Assistant Manager")},
    {21, wxTRANSLATE("Player / Assistant Manager")},
    {24, wxTRANSLATE("General Manager")},
    {26, wxTRANSLATE("Fitness Coach")},
    {27, wxTRANSLATE("Player / Fitness Coach")},
    {34, wxTRANSLATE("Goalkeeping Coach")},
    {35, wxTRANSLATE("Player / Goalkeeping Coach")},
    {36, wxTRANSLATE("Reserve Team Manager")},
    {37, wxTRANSLATE("Player / Reserve Team Manager")},
    {38, wxTRANSLATE("Youth Team Manager")},
    {39, wxTRANSLATE("Player / Youth Team Manager")},
    {40, wxTRANSLATE("U21 Team Manager")},
    {48, wxTRANSLATE("Youth Team Coach")},
    {49, wxTRANSLATE("Player / Youth Team Coach")},
    {54, wxTRANSLATE("First Team Coach")},
    {55, wxTRANSLATE("Player / First Team Coach")},
};

} // namespace

// The extern declaration in the header gives this const object external linkage; without it the
// name would be local to this file.
const Vocabulary kJobs(kJobEntries);

} // namespace vex

namespace {

// Clears bit 0: 17 (Player / Manager) gives 16 (Manager), and 1 (Player) gives 0.
uint8_t WithoutPlayerBit(uint8_t code) { return static_cast<uint8_t>(code & ~1u); }

} // namespace

bool GetJobName(int code, wxString& text)
{
    // The cast keeps the low eight bits, so 257 is looked up as 1, and -1 as 255, which has no
    // label.
    return vex::kJobs.GetLabelOf(static_cast<uint8_t>(code), text);
}

bool IsNoJob(uint8_t code) { return code == 0; }

bool IsPlayerJob(uint8_t code) { return code == 1; }

bool IsStaffJob(uint8_t code)
{
    switch (code) {
    case 2: case 4: case 6: case 8: case 10: case 12: case 14: case 16: case 20:
    case 24: case 26: case 34: case 36: case 38: case 40: case 48: case 54:
        return true;
    default:
        return false;
    }
}

// Being odd is not enough: 25 and 41 would pair with the staff posts 24 and 40 but are not listed.
bool IsPlayerStaffJob(uint8_t code)
{
    switch (code) {
    case 3: case 17: case 21: case 27: case 35: case 37: case 39: case 49: case 55:
        return true;
    default:
        return false;
    }
}

bool IsManagerJob(uint8_t code) { return WithoutPlayerBit(code) == 16; }

bool IsCoachingJob(uint8_t code)
{
    switch (WithoutPlayerBit(code)) {
    case 2: case 20: case 26: case 34: case 36: case 38: case 40: case 48: case 54:
        return true;
    default:
        return false;
    }
}

bool IsPhysioJob(uint8_t code) { return code == 12; }

bool IsScoutJob(uint8_t code) { return code == 14; }

bool IsChairmanJob(uint8_t code) { return code == 4; }

bool IsDirectorJob(uint8_t code) { return code == 6 || code == 8 || code == 10 || code == 24; }

bool IsClubJob(uint8_t code) { return code < 36 || code > 40; }

bool IsNationJob(uint8_t code) { return code != 48 && code != 49 && code != 55; }

bool IsContractedJob(uint8_t code)
{
    return code != 4 && code != 6 && code != 8 && code != 10 && code != 24;
}

// Sets the player bit and tests the result: 16 becomes 17, which is listed, while 24 becomes 25,
// which is not. A code that already has the bit is unchanged, so 17 gives true as well.
bool HasPlayerStaffVariant(uint8_t code) { return IsPlayerStaffJob(static_cast<uint8_t>(code | 1u)); }

uint8_t ToStaffJob(uint8_t code)
{
    const uint8_t staff = WithoutPlayerBit(code);
    // The check catches codes that are no staff post once masked: 1 becomes 0 and so gives 2,
    // while 17 becomes 16, which is returned.
    return IsStaffJob(staff) ? staff : 2;
}
