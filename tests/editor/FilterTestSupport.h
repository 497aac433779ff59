#ifndef VEX_TESTS_EDITOR_FILTERTESTSUPPORT_H
#define VEX_TESTS_EDITOR_FILTERTESTSUPPORT_H

#include "editor/filterdialogs/FilterDialog.h"

#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

class Filter;
class wxWindow;

// Sets every shown rule to a state other than its initial one: ranges one
// step inside their ends, texts, the table's last record, settings on,
// the last choice.
void ChangeEveryShownRule(Filter& filter);

// What the user can set of each rule, in order ("hidden" marks a hidden
// rule), so that two filters' states compare as vectors.
std::vector<std::string> RuleStates(const Filter& filter);

// True when no shown rule restricts anything.
bool NoShownRuleActive(const Filter& filter);

// Clicks the button with the XRC name (or the standard id) in window.
void PressButton(wxWindow& window, const char* name);
void PressButton(wxWindow& window, int id);

// The control named name in window, as a T (null when missing or of
// another class).
template <class T> T* Named(wxWindow& window, const wxString& name)
{
    wxWindow* found = window.FindWindow(wxXmlResource::GetXRCID(name));
    return found != nullptr && found->IsKindOf(wxCLASSINFO(T)) ? static_cast<T*>(found) : nullptr;
}

#endif
