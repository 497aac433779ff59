#ifndef VEX_PANELS_FIELDBINDER_H
#define VEX_PANELS_FIELDBINDER_H

#include "core/Database.h"
#include "editor/controls/XrcControl.h"
#include "panels/BoundControls.h"
#include "panels/Field.h"

#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include <cstring>
#include <functional>
#include <vector>

// Drives a window's controls from its binding table: finds each control
// once, shows a subject in all of them, and turns the user's changes into
// setter calls, each followed by Database::GetForChange and by what the
// field's row asks for.
//
// A change made while no subject is shown does nothing. A subject shown
// without its own values (ShowKept: a record without an entry in the
// current language keeps the previous record's values on screen) leaves
// every editing control disabled until it is shown in full, so nothing of
// the previous record can be written into it.
template <class Subject> class FieldBinder
{
public:
    explicit FieldBinder(const FieldTable<Subject>& table)
        : m_table(table)
    {
    }
    FieldBinder(const FieldBinder&) = delete;
    FieldBinder& operator=(const FieldBinder&) = delete;

    // Finds every control of the table in owner (a missing control, or one
    // of another class, is logged and left out) and binds the change events
    // on owner. refresh shows the whole window again (a row's
    // AfterChange::kRefresh). Edit buttons are disabled when the Database
    // was loaded without every language.
    void Attach(wxWindow* owner, std::function<void()> refresh)
    {
        m_owner = owner;
        m_refresh = std::move(refresh);
        const bool allLanguages = Database::Get()->IsLoadAllLanguages();
        for (size_t i = 0; i < m_table.size(); ++i) {
            const Field<Subject>& field = m_table[i];
            wxWindow* control = FindXrcWindow(owner, field.name, GetControlClass(field.kind));
            m_controls.push_back(control);
            if (control == nullptr)
                continue;
            if (field.kind == ControlKind::kEditButton)
                control->Enable(allLanguages);
            const wxEventType type = GetChangeEvent(field.kind);
            if (type != wxEVT_NULL)
                owner->Bind(wxEventTypeTag<wxCommandEvent>(type), [this, i](wxCommandEvent& event) { OnChange(i, event); },
                    wxXmlResource::GetXRCID(field.name));
        }
    }

    // Work after every change written (a list redraws the entry's row).
    void SetAfterChange(std::function<void()> work) { m_afterChange = std::move(work); }

    Subject* GetSubject() const { return m_subject; }
    void SetSubject(Subject* subject) { m_subject = subject; }
    // Changes are dropped until another subject is set.
    void Forget() { m_subject = nullptr; }
    bool IsKept() const { return m_kept; }

    // Shows the subject in every control, then judges the enabling.
    void Show()
    {
        if (m_subject == nullptr)
            return;
        m_kept = false;
        for (size_t i = 0; i < m_table.size(); ++i)
            if (m_controls[i] != nullptr && m_table[i].show)
                m_table[i].show(m_controls[i], *m_subject);
        ApplyEnabling();
    }

    // Shows only the unique ID and disables the editing controls, which
    // keep what they showed.
    void ShowKept()
    {
        if (m_subject == nullptr)
            return;
        m_kept = true;
        for (size_t i = 0; i < m_table.size(); ++i)
            if (m_controls[i] != nullptr && m_table[i].kind == ControlKind::kUniqueId)
                m_table[i].show(m_controls[i], *m_subject);
        ApplyEnabling();
    }

    // The control of the row named name; null when there is none.
    wxWindow* GetControl(const char* name) const
    {
        for (size_t i = 0; i < m_table.size(); ++i)
            if (std::strcmp(m_table[i].name, name) == 0)
                return m_controls[i];
        return nullptr;
    }
    const FieldTable<Subject>& GetTable() const { return m_table; }

    void AppendBoundControls(std::vector<BoundControl>& controls) const
    {
        for (const Field<Subject>& field : m_table)
            controls.push_back({ field.name, GetControlClass(field.kind) });
    }

private:
    void OnChange(size_t index, wxCommandEvent& event)
    {
        const Field<Subject>& field = m_table[index];
        if (m_subject == nullptr || m_controls[index] == nullptr || (m_kept && IsEditingKind(field.kind)))
            return;
        const typename Field<Subject>::Change change { m_owner, m_controls[index], event };
        const bool written = field.store(change, *m_subject);
        if (written) {
            Database::GetForChange();
            if (m_afterChange)
                m_afterChange();
        }
        if (!written && field.kind != ControlKind::kEditButton)
            return;
        if (field.then)
            field.then(*m_subject);
        if (field.after == AfterChange::kRefresh && m_refresh) {
            m_refresh();
        } else if (field.after == AfterChange::kShowDisplays) {
            for (size_t i = 0; i < m_table.size(); ++i)
                if (m_controls[i] != nullptr && !m_table[i].store && m_table[i].show)
                    m_table[i].show(m_controls[i], *m_subject);
        }
    }

    void ApplyEnabling()
    {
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

    const FieldTable<Subject>& m_table;
    std::vector<wxWindow*> m_controls;
    wxWindow* m_owner = nullptr;
    std::function<void()> m_refresh;
    std::function<void()> m_afterChange;
    Subject* m_subject = nullptr;
    bool m_kept = false;
};

#endif
