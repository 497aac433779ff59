#ifndef VEX_EDITOR_FILTERDIALOGCACHE_H
#define VEX_EDITOR_FILTERDIALOGCACHE_H

#include "editor/filterdialogs/FilterDialog.h"
#include "editor/search/SearchFilterEditor.h"

#include <wx/weakref.h>

#include <vector>

class Filter;
class wxWindow;

// The filter dialogs built so far, one per filter kind, each built once
// and reused (hidden between uses, its choices kept) until a load, a
// change of the interface language or the main window's close destroys
// them all. It is also the search panels' filter editor.
class FilterDialogCache : public SearchFilterEditor
{
public:
    static FilterDialogCache& Get();

    // The dialog of the filter's kind, found or built, filled from the
    // filter; null when it cannot be built.
    FilterDialog* GetDialog(const Filter& filter);
    // The first cached dialog of the filter's kind; null when none is.
    FilterDialog* FindDialog(const Filter& filter) const;
    // A new dialog of the filter's kind (the plain dialog for kinds with no
    // dialog of their own), with no parent and not cached; null when its
    // resource cannot be loaded.
    FilterDialog* CreateDialog(const Filter& filter) const;

    void Add(FilterDialog* dialog);
    // Dialogs held, in the order they were built.
    unsigned int GetCount() const;
    // Null when the index is not below the count.
    FilterDialog* GetAt(unsigned int index) const;
    // Destroys every cached dialog: none keeps a filter, a picker's search
    // or a choice of the database or language it was built for.
    void DestroyAll();

    // The dialog of the filter's kind, shown modally over a copy of the
    // filter. A dialog already on screen is left as it is.
    bool EditFilter(wxWindow* parent, const Filter& filter, Filter& edited) override;

private:
    FilterDialogCache() = default;
    void DropDestroyed();

    // Weak: a dialog destroyed with the other top-level windows drops out.
    std::vector<wxWeakRef<FilterDialog>> m_dialogs;
};

#endif
