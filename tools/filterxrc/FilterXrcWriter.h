#ifndef VEX_TOOLS_FILTERXRC_FILTERXRCWRITER_H
#define VEX_TOOLS_FILTERXRC_FILTERXRCWRITER_H

#include <string>

struct FilterDialogLayout;

// The XRC resource file of one filter dialog: a control named after each
// rule's label, of the class the editor's filter dialog fills that kind of
// rule from (two spin controls, label + "Min" and label + "Max", for a
// range), in a window "FilterBody" that scrolls when the screen is too
// small for them, then the "Reset", OK and Cancel buttons. False, with the reason in
// error, when the layout's pages do not place every shown rule once.
bool WriteFilterDialogXrc(const FilterDialogLayout& layout, std::string& xrc, std::string& error);

// The words a label stands for: "PotentialAbility" gives "Potential
// Ability", "FIFAFullMember" gives "FIFA Full Member".
std::string LabelWords(const std::string& label);

#endif
