#ifndef VEX_PANELS_FIELDBINDER_H
#define VEX_PANELS_FIELDBINDER_H

#include "database/Database.h"
#include "editor/base/XrcControl.h"
#include "panels/binding/Field.h"
#include "panels/binding/PanelPart.h"

#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

// Drives a window's controls from its binding table: finds each control
// once, shows a subject in all of them, and turns the user's changes into
// setter calls, each followed by Database::GetForChange and by what the
// field's row asks for; a change that writes nothing (refused, or no
// value) shows the control again from the subject, so that no control
// shows a value the subject does not hold. The binder owns its table, so
// a table built on the spot cannot outlive it.
//
// A change made while no subject is shown does nothing; without one
// (a projection that gives nothing: a club without teams has no records)
// every control shows its kind's neutral value, not what it showed for
// the record before, and the editing ones are disabled. A subject shown
// without its own values (ShowKept: a record without an entry in the
// current language keeps the previous record's values on screen) leaves
// every editing control disabled until it is shown in full, so nothing of
// the previous record can be written into it.
template <class Subject> class FieldBinder : public PanelPart<Subject>
{
public:
    explicit FieldBinder(FieldTable<Subject> table)
        : m_table(std::move(table))
        , m_controls(m_table.size(), nullptr)
    {
    }

    // Finds every control of the table in owner (a missing control, or one
    // of another class, is logged and left out) and binds the change events
    // on owner. refresh shows the whole window again (a row's
    // AfterChange::kRefresh). Edit buttons are disabled when the Database
    // was loaded without every language.
    void Attach(wxWindow* owner, std::function<void()> refresh) override
    {
        m_owner = owner;
        m_refresh = std::move(refresh);
        const bool allLanguages = Database::Get()->IsLoadAllLanguages();
        for (size_t i = 0; i < m_table.size(); ++i) {
            const Field<Subject>& field = m_table[i];
            wxWindow* control = FindXrcWindow(owner, field.name, GetControlClass(field.kind));
            m_controls[i] = control;
            if (control == nullptr)
                continue;
            PrepareControl(field.kind, control);
            if (field.setUp)
                field.setUp(control);
            if (field.kind == ControlKind::kEditButton)
                control->Enable(allLanguages);
            const int id = wxXmlResource::GetXRCID(field.itemName != nullptr ? field.itemName : field.name);
            for (wxEventType type : GetChangeEvents(field.kind))
                owner->Bind(wxEventTypeTag<wxCommandEvent>(type), [this, i](wxCommandEvent& event) { OnChange(i, event); },
                    id);
        }
    }

    void Show(Subject* subject) override
    {
        if (subject == nullptr) {
            Forget();
            ShowNeutral();
            DisableEditing();
            return;
        }
        m_subject = subject;
        m_kept = false;
        Refresh();
    }

    // Shows only the unique ID and disables the editing controls, which
    // keep what they showed.
    void ShowKept(Subject& subject) override
    {
        m_subject = &subject;
        m_kept = true;
        for (size_t i = 0; i < m_table.size(); ++i)
            if (m_controls[i] != nullptr && m_table[i].kind == ControlKind::kUniqueId)
                m_table[i].show(m_controls[i], subject);
        ApplyEnabling();
    }

    void Forget() override
    {
        m_subject = nullptr;
        m_kept = false;
        for (size_t i = 0; i < m_table.size(); ++i)
            if (m_controls[i] != nullptr && m_table[i].release)
                m_table[i].release(m_controls[i]);
    }

    void AppendBoundControls(std::vector<BoundControl>& controls) const override
    {
        for (const Field<Subject>& field : m_table)
            controls.push_back({ field.name, GetControlClass(field.kind), field.stored });
    }

    // Shows the subject again in every control, then judges the enabling;
    // nothing without a subject.
    void Refresh()
    {
        if (m_subject == nullptr || m_kept)
            return;
        for (size_t i = 0; i < m_table.size(); ++i)
            if (m_controls[i] != nullptr)
                m_table[i].ShowHeld(m_controls[i], *m_subject);
        ApplyEnabling();
    }

    // Shows every control's neutral value (panels/binding/ControlKind.h): a list's
    // detail controls while no entry is current.
    void ShowNeutral()
    {
        for (size_t i = 0; i < m_table.size(); ++i)
            if (m_controls[i] != nullptr)
                ShowNeutralValue(m_table[i].kind, m_controls[i]);
    }

    // Work after every change written (a list redraws the entry's row).
    void SetAfterChange(std::function<void()> work) { m_afterChange = std::move(work); }

    Subject* GetSubject() const { return m_subject; }
    bool IsKept() const { return m_kept; }

    // The control of the row named name; null when there is none.
    wxWindow* GetControl(const char* name) const
    {
        for (size_t i = 0; i < m_table.size(); ++i)
            if (std::strcmp(m_table[i].name, name) == 0)
                return m_controls[i];
        return nullptr;
    }
    const FieldTable<Subject>& GetTable() const { return m_table; }

private:
    void OnChange(size_t index, wxCommandEvent& event)
    {
        const Field<Subject>& field = m_table[index];
        if (m_subject == nullptr || m_controls[index] == nullptr || (m_kept && IsEditingKind(field.kind)))
            return;
        // A group's change comes from one of the boxes it built.
        wxWindow* control = field.kind == ControlKind::kCheckGroup ? dynamic_cast<wxWindow*>(event.GetEventObject())
                                                                    : m_controls[index];
        if (control == nullptr)
            return;
        const typename Field<Subject>::Change change { m_owner, control, event };
        const bool written = field.store(change, *m_subject);
        if (written) {
            Database::GetForChange();
            if (m_afterChange)
                m_afterChange();
        } else {
            // What the subject refused (a main-team field of a club without
            // teams, a person a club does not take) leaves the control, which
            // shows what the subject holds instead.
            field.ShowHeld(m_controls[index], *m_subject);
        }
        if ((written || field.kind == ControlKind::kEditButton) && field.then)
            field.then(m_owner, *m_subject);
        // A refreshing row shows the record as stored even when its setter
        // refused the value (a cleared picker whose setter keeps the link),
        // so the control never shows what the record does not hold.
        if (field.after == AfterChange::kRefresh && m_refresh) {
            m_refresh();
        } else if (written && field.after == AfterChange::kShowDisplays && m_subject != nullptr) {
            for (size_t i = 0; i < m_table.size(); ++i)
                if (m_controls[i] != nullptr && !m_table[i].store)
                    m_table[i].ShowHeld(m_controls[i], *m_subject);
        }
    }

    void ApplyEnabling()
    {
        ApplyShowing();
        for (size_t i = 0; i < m_table.size(); ++i) {
            const Field<Subject>& field = m_table[i];
            if (m_controls[i] == nullptr)
                continue;
            if (IsEditingKind(field.kind) && m_kept)
                m_controls[i]->Disable();
            else if (field.enabledWhen)
                m_controls[i]->Enable(field.enabledWhen(*m_subject));
            else if (IsEditingKind(field.kind))
                m_controls[i]->Enable();
        }
    }

    // Shows or hides the controls whose rows have a rule, then lays out
    // again every window between them and the owner, innermost first, so
    // that what stays takes the room of what went.
    void ApplyShowing()
    {
        std::vector<wxWindow*> changed;
        for (size_t i = 0; i < m_table.size(); ++i) {
            wxWindow* control = m_controls[i];
            if (control == nullptr || !m_table[i].shownWhen)
                continue;
            if (control->Show(m_table[i].shownWhen(*m_subject)))
                changed.push_back(control);
        }
        if (changed.empty())
            return;
        std::vector<wxWindow*> containers;
        for (wxWindow* control : changed)
            for (wxWindow* window = control->GetParent(); window != nullptr; window = window->GetParent()) {
                if (std::find(containers.begin(), containers.end(), window) == containers.end())
                    containers.push_back(window);
                if (window == m_owner)
                    break;
            }
        for (wxWindow* container : containers)
            if (container->GetSizer() != nullptr)
                container->Layout();
        m_owner->Refresh();
    }

    // Without a subject: every control the user could change, and every
    // one a rule enables, is disabled.
    void DisableEditing()
    {
        for (size_t i = 0; i < m_table.size(); ++i)
            if (m_controls[i] != nullptr && (IsEditingKind(m_table[i].kind) || m_table[i].enabledWhen))
                m_controls[i]->Disable();
    }

    const FieldTable<Subject> m_table;
    std::vector<wxWindow*> m_controls;
    wxWindow* m_owner = nullptr;
    std::function<void()> m_refresh;
    std::function<void()> m_afterChange;
    Subject* m_subject = nullptr;
    bool m_kept = false;
};

#endif
