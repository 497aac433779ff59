#ifndef VEX_PANELS_FIELD_H
#define VEX_PANELS_FIELD_H

#include "panels/binding/BoundControls.h"
#include "panels/binding/ControlKind.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class wxCommandEvent;
class wxWindow;

// What follows a change, after the setter and Database::GetForChange.
enum class AfterChange {
    kNothing,
    kShowDisplays, // the display-only fields (labels, unique ID) are shown again
    kRefresh, // the whole panel is shown again from the record, even when nothing was written
};

// One row of a binding table: a control found by its XRC name, how it
// shows the subject (a record, or a part of one such as a season or a
// player part) and how a change the user makes is written into it. Built
// with the helpers of panels/binding/Fields.h, which fill show and store for the
// kind. The same row serves a single control and a column of grid cells
// (panels/binding/RowGrid.h), whose subject is the row's item.
template <class Subject> struct Field
{
    // What a change handler gets: the window that holds the binding, the
    // control that sent the event and the event.
    struct Change
    {
        wxWindow* owner;
        wxWindow* control;
        wxCommandEvent& event;
    };

    const char* name = nullptr;
    ControlKind kind = ControlKind::kLabel;
    // The id the change events come with when it is not the name's: the
    // check boxes a group builds in code share this name.
    const char* itemName = nullptr;
    // Run once on the control when it is found or made (a fixed filter).
    std::function<void(wxWindow* control)> setUp;
    // What the control lets go of when the subject goes (a relationship
    // editor's holder): run when the binder forgets its subject.
    std::function<void(wxWindow* control)> release;
    // Shows the subject's value in the control (of the kind's class).
    std::function<void(wxWindow* control, const Subject& subject)> show;
    // Writes the value of a change into the subject; false when nothing was
    // written (the event carried no value, or it equals the stored one
    // where the field compares).
    std::function<bool(const Change& change, Subject& subject)> store;
    // When set, the control is enabled exactly when this answers true,
    // judged last on every showing.
    std::function<bool(const Subject& subject)> enabledWhen;
    // When set, the control is shown exactly when this answers true (an
    // Add button while there is nothing to edit), judged on every showing
    // before the enabling.
    std::function<bool(const Subject& subject)> shownWhen;
    // When set, the subject holds the field only while this answers true
    // (a contract's bonus of a person without a contract): otherwise the
    // control shows its kind's neutral value, not a default the getter
    // answers for a value that is stored nowhere.
    std::function<bool(const Subject& subject)> heldWhen;
    AfterChange after = AfterChange::kNothing;
    // A whole-number row: the values its field can hold (its getter's
    // type), which the control must be able to show.
    std::optional<NumberRange> stored;
    // Panel work that follows a change written: owner is the window that
    // holds the binding (it sends the show-record event).
    std::function<void(wxWindow* owner, Subject& subject)> then;

    Field& EnabledWhen(std::function<bool(const Subject&)> rule)
    {
        enabledWhen = std::move(rule);
        return *this;
    }
    Field& ShownWhen(std::function<bool(const Subject&)> rule)
    {
        shownWhen = std::move(rule);
        return *this;
    }
    Field& HeldWhen(std::function<bool(const Subject&)> rule)
    {
        heldWhen = std::move(rule);
        return *this;
    }
    Field& After(AfterChange what)
    {
        after = what;
        return *this;
    }
    Field& Then(std::function<void(wxWindow*, Subject&)> work)
    {
        then = std::move(work);
        return *this;
    }

    // Shows in the control what the subject holds of the field: its value,
    // or the neutral value of a field it does not hold.
    void ShowHeld(wxWindow* control, const Subject& subject) const
    {
        if (heldWhen && !heldWhen(subject))
            ShowNeutralValue(kind, control);
        else if (show)
            show(control, subject);
    }
};

template <class Subject> using FieldTable = std::vector<Field<Subject>>;

// Appends a group of rows that several tables share (the colours, the
// formations) to a table.
template <class Subject> void AppendFields(FieldTable<Subject>& table, FieldTable<Subject> rows)
{
    for (Field<Subject>& row : rows)
        table.push_back(std::move(row));
}

#endif
