/*
 * Turns the numeric type and height codes of a famous player into label text. Two constant arrays
 * pair each code with an English label, a Vocabulary is built over each array, and the two
 * functions at the end pass their code to the matching Vocabulary. wxTRANSLATE only marks a label
 * for the message catalogue and leaves the English text in the array, so translation has to happen
 * later, at lookup.
 */
#include "world/WorldclassPlayerLabels.h"

#include <wx/intl.h>

namespace vex {

namespace {

// In ascending code order.
constexpr VocabularyEntry kTypeEntries[] = {
    {45, wxTRANSLATE("Commanding Goalkeeper")},
    {46, wxTRANSLATE("Erratic Goalkeeper")},
    {54, wxTRANSLATE("Decisive Full-back")},
    {55, wxTRANSLATE("Commanding Full-back")},
    {56, wxTRANSLATE("Strong Full-back")},
    {57, wxTRANSLATE("Solid Full-back")},
    {58, wxTRANSLATE("Cultured Full-back")},
    {59, wxTRANSLATE("Explosive Full-back")},
    {67, wxTRANSLATE("Decisive Centre-back")},
    {68, wxTRANSLATE("Commanding Centre-back")},
    {69, wxTRANSLATE("Strong Centre-back")},
    {70, wxTRANSLATE("Solid Centre-back")},
    {71, wxTRANSLATE("Cultured Centre-back")},
    {72, wxTRANSLATE("Explosive Centre-back")},
    {81, wxTRANSLATE("Tenacious Midfielder")},
    {82, wxTRANSLATE("Industrious Midfielder")},
    {83, wxTRANSLATE("Tireless Midfielder")},
    {84, wxTRANSLATE("Cultured Midfielder")},
    {90, wxTRANSLATE("Midfield Playmaker")},
    {91, wxTRANSLATE("Midfield General")},
    {92, wxTRANSLATE("Flamboyant Midfielder")},
    {95, wxTRANSLATE("Cultured Attacking Midfielder")},
    {96, wxTRANSLATE("Flamboyant Attacking Midfielder")},
    {97, wxTRANSLATE("Explosive Attacking Midfielder")},
    {105, wxTRANSLATE("Cultured Winger")},
    {106, wxTRANSLATE("Flamboyant Winger")},
    {107, wxTRANSLATE("Explosive Winger")},
    {115, wxTRANSLATE("Playmaker Forward")},
    {116, wxTRANSLATE("Cultured Forward")},
    {117, wxTRANSLATE("Flamboyant Forward")},
    {118, wxTRANSLATE("Explosive Forward")},
    {126, wxTRANSLATE("Powerful Striker")},
    {127, wxTRANSLATE("Cultured Striker")},
    {128, wxTRANSLATE("Clinical Striker")},
    {129, wxTRANSLATE("Explosive Striker")},
    {130, wxTRANSLATE("Flamboyant Striker")},
    {200, wxTRANSLATE("Decisive Rightback")},
    {201, wxTRANSLATE("Commanding Rightback")},
    {202, wxTRANSLATE("Strong Rightback")},
    {203, wxTRANSLATE("Solid Rightback")},
    {204, wxTRANSLATE("Cultured Rightback")},
    {205, wxTRANSLATE("Explosive Rightback")},
    {206, wxTRANSLATE("Decisive Leftback")},
    {207, wxTRANSLATE("Commanding Leftback")},
    {208, wxTRANSLATE("Strong Leftback")},
    {209, wxTRANSLATE("Solid Leftback")},
    {210, wxTRANSLATE("Cultured Leftback")},
    {211, wxTRANSLATE("Explosive Leftback")},
    {212, wxTRANSLATE("Cultured Right Winger")},
    {213, wxTRANSLATE("Flamboyant Right Winger")},
    {214, wxTRANSLATE("Explosive Right Winger")},
    {215, wxTRANSLATE("Cultured Left Winger")},
    {216, wxTRANSLATE("Flamboyant Left Winger")},
    {217, wxTRANSLATE("Explosive Left Winger")},
    {218, wxTRANSLATE("Cultured Defensive Midfielder")},
    {219, wxTRANSLATE("Strong Defensive Midfielder")},
    {220, wxTRANSLATE("Tenacious Defensive Midfielder")},
    {221, wxTRANSLATE("Tireless Defensive Midfielder")},
    {222, wxTRANSLATE("Industrious Defensive Midfielder")},
};
// Kept in ascending code order like the types. Code 0 has no entry, so a height of 0 gets no
// label.
constexpr VocabularyEntry kHeightEntries[] = {
    {1, wxTRANSLATE("Small")},
    {2, wxTRANSLATE("Medium")},
    {3, wxTRANSLATE("Tall")},
};

} // namespace

// The header's extern declarations give these const objects external linkage; without them, const
// at namespace scope would keep them private to this source file.
const Vocabulary kWorldclassPlayerTypes(kTypeEntries);
const Vocabulary kWorldclassPlayerHeights(kHeightEntries);

} // namespace vex

// Type codes run up to 222, beyond the 127 an int8_t can hold, hence the int16_t here. The codes
// have gaps: 46 gives "Erratic Goalkeeper", while 47 to 53 have no entry, so the result is false
// and name keeps its old text. Check the result before using name.
bool GetWorldclassPlayerTypeName(wxString& name, int16_t type)
{
    return vex::kWorldclassPlayerTypes.GetLabelOf(type, name);
}

// Works like the type lookup but on the height list: 2 gives "Medium", while 4 or a negative
// height gives false.
bool GetWorldclassPlayerHeightName(wxString& name, int8_t height)
{
    return vex::kWorldclassPlayerHeights.GetLabelOf(height, name);
}
