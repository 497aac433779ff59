#ifndef VEX_PANELS_FIELDS_H
#define VEX_PANELS_FIELDS_H

#include "core/Database.h"
#include "core/DatabaseRecord.h"
#include "core/LangDBRecord.h"
#include "editor/controls/DBRecordClientData.h"
#include "editor/controls/DBRecordPanel.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/DoubleSpinCtrl.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/controls/LanguageDialog.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "panels/Field.h"
#include "panels/FixedChoices.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <type_traits>
#include <utility>

// How a fixed-choice box writes the chosen code.
enum class ChoiceWrite {
    kAlways, // choosing the stored code again still marks the database modified
    kWhenDifferent, // choosing the stored code writes nothing
};

// The builders of a binding table's rows for a subject class S. Getters
// and setters are anything std::invoke takes with the subject: member
// function pointers (&City::GetAltitude, &City::SetAltitude) or lambdas.
// Values go to setters as the control gives them; a setter narrows to its
// field's width.
//
//     static const FieldTable<City> table = {
//         Fields<City>::UniqueId("UniqueID"),
//         Fields<City>::Spin("Altitude", &City::GetAltitude, &City::SetAltitude),
//     };
template <class S> struct Fields
{
    using Change = typename Field<S>::Change;

    // The record's unique ID, "%d". Shown also while the panel keeps a
    // previous record's values.
    static Field<S> UniqueId(const char* name)
    {
        Field<S> field = Make(name, ControlKind::kUniqueId);
        field.show = [](wxWindow* control, const S& subject) {
            static_cast<wxTextCtrl*>(control)->ChangeValue(wxString::Format("%d", subject.GetUniqueID()));
        };
        return field;
    }

    // A text worked out from the subject (a total, a count).
    template <class Get> static Field<S> Label(const char* name, Get get)
    {
        Field<S> field = Make(name, ControlKind::kLabel);
        field.show = [get](wxWindow* control, const S& subject) {
            static_cast<wxStaticText*>(control)->SetLabel(std::invoke(get, subject));
        };
        return field;
    }

    template <class Get, class Set> static Field<S> Text(const char* name, Get get, Set set)
    {
        Field<S> field = Make(name, ControlKind::kText);
        field.show = [get](wxWindow* control, const S& subject) {
            static_cast<EditorTextCtrl*>(control)->ChangeValue(std::invoke(get, subject));
        };
        field.store = [set](const Change& change, S& subject) {
            std::invoke(set, subject, change.event.GetString());
            return true;
        };
        return field;
    }

    template <class Get, class Set> static Field<S> Spin(const char* name, Get get, Set set)
    {
        Field<S> field = Make(name, ControlKind::kSpin);
        field.show = [get](wxWindow* control, const S& subject) {
            static_cast<EditorSpinCtrl*>(control)->SetValue(static_cast<int>(std::invoke(get, subject)));
        };
        field.store = StoreInt(set);
        return field;
    }

    // An optional number: the field's "none" value is the control's
    // invalid value (set in the resource) and shows a cleared box.
    template <class Get, class Set> static Field<S> SpinPanel(const char* name, Get get, Set set)
    {
        Field<S> field = Make(name, ControlKind::kSpinPanel);
        field.show = [get](wxWindow* control, const S& subject) {
            static_cast<SpinCtrlPanel*>(control)->SetValue(static_cast<int>(std::invoke(get, subject)));
        };
        field.store = StoreInt(set);
        return field;
    }

    template <class Get, class Set> static Field<S> Double(const char* name, Get get, Set set)
    {
        Field<S> field = Make(name, ControlKind::kDouble);
        field.show = [get](wxWindow* control, const S& subject) {
            static_cast<DoubleSpinCtrl*>(control)->SetValue(static_cast<double>(std::invoke(get, subject)));
        };
        field.store = [set](const Change& change, S& subject) {
            std::invoke(set, subject, static_cast<DoubleSpinCtrl*>(change.control)->GetValue());
            return true;
        };
        return field;
    }

    template <class Get, class Set> static Field<S> Check(const char* name, Get get, Set set)
    {
        Field<S> field = Make(name, ControlKind::kCheck);
        field.show = [get](wxWindow* control, const S& subject) {
            static_cast<wxCheckBox*>(control)->SetValue(static_cast<bool>(std::invoke(get, subject)));
        };
        field.store = [set](const Change& change, S& subject) {
            std::invoke(set, subject, change.event.GetInt() != 0);
            return true;
        };
        return field;
    }

    // Fixed choices from a vocabulary, appended on the first showing; the
    // items carry the getter's type.
    template <class Get, class Set>
    static Field<S> Choice(const char* name, const vex::Vocabulary& vocabulary, Get get, Set set,
        ChoiceWrite write = ChoiceWrite::kAlways)
    {
        using T = std::decay_t<std::invoke_result_t<Get, const S&>>;
        Field<S> field = Make(name, ControlKind::kChoice);
        const vex::Vocabulary* choices = &vocabulary;
        field.show = [choices, get](wxWindow* control, const S& subject) {
            auto* box = static_cast<wxComboBox*>(control);
            if (box->IsListEmpty())
                AppendChoices<T>(box, *choices);
            SelectChoice<T>(box, std::invoke(get, subject));
        };
        field.store = StoreChoice<T>(get, set, write);
        return field;
    }

    // Choices that depend on the subject: the box is emptied and filled
    // again on every showing.
    template <class List, class Get, class Set>
    static Field<S> RebuiltChoice(const char* name, List list, Get get, Set set, ChoiceWrite write = ChoiceWrite::kAlways)
    {
        using T = std::decay_t<std::invoke_result_t<Get, const S&>>;
        Field<S> field = Make(name, ControlKind::kChoice);
        field.show = [list, get](wxWindow* control, const S& subject) {
            auto* box = static_cast<wxComboBox*>(control);
            ReplaceChoices<T>(box, std::invoke(list, subject));
            SelectChoice<T>(box, std::invoke(get, subject));
        };
        field.store = StoreChoice<T>(get, set, write);
        return field;
    }

    // A linked record picked from a table of the Database (tableOf, such as
    // &Database::GetNationTable). A pick of another class stores null,
    // which clears the link.
    template <class TableOf, class Get, class Set> static Field<S> Picker(const char* name, TableOf tableOf, Get get, Set set)
    {
        using Target = std::remove_pointer_t<std::invoke_result_t<Get, const S&>>;
        Field<S> field = Make(name, ControlKind::kPicker);
        field.show = [tableOf, get](wxWindow* control, const S& subject) {
            auto* picker = static_cast<DBRecordPanel*>(control);
            picker->SetTable(std::invoke(tableOf, *Database::Get()));
            picker->SetRecord(std::invoke(get, subject));
        };
        field.store = [set](const Change& change, S& subject) {
            const auto* data = dynamic_cast<const DBRecordClientData*>(change.event.GetClientObject());
            if (data == nullptr)
                return false;
            std::invoke(set, subject, dynamic_cast<Target*>(data->GetRecord()));
            return true;
        };
        return field;
    }

    // An optional date; the null date clears the box.
    template <class Get, class Set> static Field<S> Date(const char* name, Get get, Set set)
    {
        Field<S> field = Make(name, ControlKind::kDate);
        field.show = [get](wxWindow* control, const S& subject) {
            static_cast<DatePanel*>(control)->SetDate(std::invoke(get, subject));
        };
        field.store = [set](const Change& change, S& subject) {
            const auto* data = dynamic_cast<const DateClientData*>(change.event.GetClientObject());
            if (data == nullptr)
                return false;
            std::invoke(set, subject, data->GetDate());
            return true;
        };
        return field;
    }

    // A per-language text of the current language's entry, shown only; an
    // Edit button changes it in every language.
    template <class Get> static Field<S> LanguageText(const char* name, Get get)
    {
        Field<S> field = Make(name, ControlKind::kLanguageText);
        field.show = [get](wxWindow* control, const S& subject) {
            if (const auto* entry = subject.GetCurrentLanguageEntry())
                static_cast<wxTextCtrl*>(control)->ChangeValue(std::invoke(get, *entry));
        };
        return field;
    }

    // The Edit button of a per-language text: the language dialog, titled
    // with the translated title, gets a row per language entry of the
    // subject in its order; on OK every entry takes its row's text. The
    // panel is shown again whatever the answer. The resource disables it
    // when the Database holds only the current language.
    template <class Get, class Set> static Field<S> EditButton(const char* name, const char* title, Get get, Set set)
    {
        Field<S> field = Make(name, ControlKind::kEditButton);
        field.store = [title, get, set](const Change& change, S& subject) {
            LanguageDialog dialog(change.owner);
            dialog.SetTitle(wxGetTranslation(title));
            for (size_t i = 0; i < subject.GetLanguageCount(); ++i)
                if (const auto* entry = subject.GetLanguageAt(i))
                    dialog.AddText(entry->GetLanguage(), std::invoke(get, *entry));
            if (dialog.ShowModal() != wxID_OK)
                return false;
            for (size_t i = 0; i < subject.GetLanguageCount(); ++i)
                if (auto* entry = subject.GetLanguageAt(i))
                    std::invoke(set, *entry, dialog.GetText(entry->GetLanguage()));
            return true;
        };
        field.after = AfterChange::kRefresh;
        return field;
    }

private:
    static Field<S> Make(const char* name, ControlKind kind)
    {
        Field<S> field;
        field.name = name;
        field.kind = kind;
        return field;
    }

    template <class Set> static auto StoreInt(Set set)
    {
        return [set](const Change& change, S& subject) {
            std::invoke(set, subject, change.event.GetInt());
            return true;
        };
    }

    template <class T, class Get, class Set> static auto StoreChoice(Get get, Set set, ChoiceWrite write)
    {
        return [get, set, write](const Change& change, S& subject) {
            const T* value = GetChoiceValue<T>(static_cast<wxComboBox*>(change.control), change.event.GetSelection());
            if (value == nullptr)
                return false;
            if (write == ChoiceWrite::kWhenDifferent && std::invoke(get, std::as_const(subject)) == *value)
                return false;
            std::invoke(set, subject, *value);
            return true;
        };
    }
};

#endif
