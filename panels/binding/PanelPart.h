#ifndef VEX_PANELS_PANELPART_H
#define VEX_PANELS_PANELPART_H

#include "panels/binding/BoundControls.h"

#include <functional>
#include <vector>

class wxWindow;

// One part of a record panel: a binding table (FieldBinder), a list with a
// detail form (ListDetail), a grid of rows (RowGrid), or any of these over
// a projection of the record (SubRecordPart). The panel keeps its parts in
// a list and walks it to show a record, keep the previous values, forget
// a record and list its controls; no panel wires a part by hand.
//
// A part never owns its subject. Its controls are children of the window
// it attaches to and go with it.
template <class Subject> class PanelPart
{
public:
    PanelPart() = default;
    virtual ~PanelPart() = default;
    // Parts bind handlers that point at themselves: they stay where they
    // were made.
    PanelPart(const PanelPart&) = delete;
    PanelPart& operator=(const PanelPart&) = delete;

    // Finds the part's controls in owner (once, at the panel's
    // construction) and binds their events there. refresh shows the whole
    // panel again from its record.
    virtual void Attach(wxWindow* owner, std::function<void()> refresh) = 0;
    // Shows subject in every control; changes go to it from now on. Null
    // (a projection that gives nothing): the subject is forgotten, the
    // controls show that nothing is held (a binding table's neutral values,
    // an empty list) and the editing ones are disabled.
    virtual void Show(Subject* subject) = 0;
    // The subject lacks the values the part shows (no entry in the current
    // language): the controls keep the previous values, disabled, and no
    // change reaches the subject. Parts without display-only fields treat
    // it as Show(nullptr).
    virtual void ShowKept(Subject& subject)
    {
        static_cast<void>(subject);
        Show(nullptr);
    }
    // The subject is about to be freed: changes are dropped from now on,
    // and nothing that could reach it is drawn.
    virtual void Forget() = 0;
    // The controls the part finds in its owner's resource (not those it
    // builds in code).
    virtual void AppendBoundControls(std::vector<BoundControl>& controls) const = 0;
};

#endif
