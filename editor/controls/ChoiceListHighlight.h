#ifndef VEX_EDITOR_CHOICELISTHIGHLIGHT_H
#define VEX_EDITOR_CHOICELISTHIGHLIGHT_H

class wxComboBox;

// A read-only box that shows no item (its record holds a value the list
// lacks) still has an item highlighted once its list is open: the toolkit
// highlights the item chosen or left last in the box, whichever record it
// was shown for, or else the first, and Return stores it. After this call,
// made once per box, the open list of the box highlights no item while
// the box shows none, until the user moves to one with a key or the mouse.
void HighlightNoItemUntilChosen(wxComboBox* box);

#endif
