/*
 * Holds the table of formation codes and labels, and looks up the label of a code through the
 * shared vocabulary built over it.
 */
#include "people/FormationCodes.h"

#include <wx/intl.h>


namespace vex {

namespace {

// wxTRANSLATE only marks a literal for the message catalogue and yields it unchanged, so the table
// can be constexpr. A code added at the end must also move kLastFormationCode.
constexpr VocabularyEntry kFormationEntries[] = {
    {0, wxTRANSLATE("<Not Set>")},
    {1, wxTRANSLATE("5-3-2 Sweeper")},
    {2, wxTRANSLATE("5-3-2")},
    {3, wxTRANSLATE("4-4-2")},
    {4, wxTRANSLATE("4-3-3")},
    {5, wxTRANSLATE("4-2-4")},
    {6, wxTRANSLATE("3-5-2")},
    {7, wxTRANSLATE("4-1-2-1-2")},
    {8, wxTRANSLATE("4-5-1")},
    {9, wxTRANSLATE("3-4-3")},
    {10, wxTRANSLATE("3-4-1-2")},
    {11, wxTRANSLATE("3-4-2-1")},
    {12, wxTRANSLATE("4-3-2-1")},
    {13, wxTRANSLATE("3-5-2 Sweeper")},
    {14, wxTRANSLATE("4-3-1-2")},
    {15, wxTRANSLATE("5-4-1")},
    {16, wxTRANSLATE("4-4-1-1")},
    {17, wxTRANSLATE("4-4-2 Sweeper")},
    {18, wxTRANSLATE("4-2-3-1")},
    {19, wxTRANSLATE("4-1-3-1-1")},
    {20, wxTRANSLATE("4-1-3-2")},
    {21, wxTRANSLATE("4-2-3-1 Denmark")},
    {22, wxTRANSLATE("4-4-2 Defensive Midfielder")},
    {23, wxTRANSLATE("4-5-1 Defensive Midfielder")},
    {24, wxTRANSLATE("4-2-2-2 Brazil")},
    {25, wxTRANSLATE("4-4-2 Diamond")},
    {26, wxTRANSLATE("3-1-3-1-2 Normal")},
    {27, wxTRANSLATE("4-1-2-3 Attacking")},
    {28, wxTRANSLATE("4-1-2-2-1 Normal")},
    {29, wxTRANSLATE("4-2-3-1 Defensive Midfielder")},
    {30, wxTRANSLATE("5-3-2 Serbia & Montenegro")},
};

} // namespace

// The extern declaration in the header gives this const object external linkage; without it other
// files could not link to it.
const Vocabulary kFormations(kFormationEntries);

} // namespace vex

bool GetFormationName(int code, wxString& text)
{
    // The cast wraps: 256 becomes 0 and gives the "<Not Set>" entry, while -1 becomes 255, which
    // has no entry.
    return vex::kFormations.GetLabelOf(static_cast<uint8_t>(code), text);
}
