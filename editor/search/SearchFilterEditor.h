#ifndef VEX_EDITOR_SEARCHFILTEREDITOR_H
#define VEX_EDITOR_SEARCHFILTEREDITOR_H

class Filter;
class wxWindow;

// How a search panel has its search filter edited: the filter dialogs
// register one editor for the program. Without one the Filter button
// changes nothing but the search text.
class SearchFilterEditor
{
public:
    virtual ~SearchFilterEditor() = default;

    // Shows the dialog of the filter's kind modally, filled from filter;
    // true, with the user's filter in edited, when the user confirmed.
    // False when the kind has no dialog, its dialog is already on screen,
    // or the user cancelled.
    virtual bool EditFilter(wxWindow* parent, const Filter& filter, Filter& edited) = 0;

    // The registered editor (not owned); null when none is.
    static SearchFilterEditor* Get();
    static void Set(SearchFilterEditor* editor);
};

#endif
