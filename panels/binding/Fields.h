#ifndef VEX_PANELS_FIELDS_H
#define VEX_PANELS_FIELDS_H

#include "core/DBRecordArray.h"
#include "core/DatabaseRecord.h"
#include "core/LangDBRecord.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/DoubleSpinCtrl.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/controls/LanguageDialog.h"
#include "editor/controls/RecordListPanel.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/RelationshipPanel.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "editor/kits/ColourClientData.h"
#include "editor/kits/ColourConversion.h"
#include "editor/kits/ColourEditPanel.h"
#include "editor/kits/KitClientData.h"
#include "editor/kits/KitEditPanel.h"
#include "filters/Filter.h"
#include "panels/binding/Field.h"
#include "panels/binding/FixedChoices.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <limits>
#include <memory>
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

    // A text of the subject in a read-only text box (a name edited
    // elsewhere).
    template <class Get> static Field<S> ShownText(const char* name, Get get)
    {
        Field<S> field = Make(name, ControlKind::kShownText);
        field.show = [get](wxWindow* control, const S& subject) {
            static_cast<wxTextCtrl*>(control)->ChangeValue(std::invoke(get, subject));
        };
        return field;
    }

    // A window of any class (a notebook page, a tab) enabled as a whole by
    // a rule: Window("LoanTab").EnabledWhen(...). Its children stay as
    // their own rows set them.
    static Field<S> Window(const char* name) { return Make(name, ControlKind::kWindow); }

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

    // A whole number, shown as stored even outside the range the spin
    // offers (EditorSpinCtrl widens it to hold the value).
    template <class Get, class Set> static Field<S> Spin(const char* name, Get get, Set set)
    {
        Field<S> field = Make(name, ControlKind::kSpin);
        field.show = [get](wxWindow* control, const S& subject) {
            static_cast<EditorSpinCtrl*>(control)->SetValue(static_cast<int>(std::invoke(get, subject)));
        };
        field.store = StoreInt(set);
        field.stored = StoredRange<Get>();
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
        field.stored = StoredRange<Get>();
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
    // items carry the getter's type. A stored value the list lacks shows
    // no item (FixedChoices.h) and is kept until the user chooses.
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

    // Choices whose item index is the stored value (items without client
    // data, in the vocabulary's order; the codes are not read). A value
    // outside the list leaves the box with no selection.
    template <class Get, class Set>
    static Field<S> IndexChoice(const char* name, const vex::Vocabulary& labels, Get get, Set set)
    {
        Field<S> field = Make(name, ControlKind::kIndexChoice);
        const vex::Vocabulary* choices = &labels;
        field.show = [choices, get](wxWindow* control, const S& subject) {
            auto* box = static_cast<wxComboBox*>(control);
            if (box->IsListEmpty())
                for (size_t i = 0; i < choices->GetCount(); ++i)
                    box->Append(choices->GetLabel(i));
            const long value = static_cast<long>(std::invoke(get, subject));
            if (value >= 0 && value < static_cast<long>(box->GetCount()))
                box->SetSelection(static_cast<int>(value));
            else
                ClearChoice(box);
        };
        field.store = [set](const Change& change, S& subject) {
            const int index = change.event.GetSelection();
            if (index < 0 || static_cast<unsigned>(index) >= static_cast<wxComboBox*>(change.control)->GetCount())
                return false;
            std::invoke(set, subject, index);
            return true;
        };
        return field;
    }

    // Choices that depend on the subject: the box is emptied and filled
    // again on every showing; a stored value it lacks shows no item.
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
    // &Database::GetNationTable). The record is the event's, or the
    // picker's own when the event carries none; a pick of another class
    // stores null, which clears the link.
    template <class TableOf, class Get, class Set> static Field<S> Picker(const char* name, TableOf tableOf, Get get, Set set)
    {
        using Target = std::remove_pointer_t<std::decay_t<std::invoke_result_t<Get, const S&>>>;
        Field<S> field = Make(name, ControlKind::kPicker);
        field.show = [tableOf, get](wxWindow* control, const S& subject) {
            auto* picker = static_cast<RecordPicker*>(control);
            picker->SetTable(std::invoke(tableOf, *Database::Get()));
            picker->SetRecord(std::invoke(get, subject));
        };
        field.store = StorePicked<Target>(set);
        return field;
    }

    // A link stored as a record that the picked one stands for: a club
    // picked from the club table stores its main team (convert answers it
    // from a Picked, or null). The picker shows the stored record itself,
    // whose name is the club's. A pick of another class stores null; a pick
    // that stands for the stored record writes nothing.
    template <class Picked, class TableOf, class Convert, class Get, class Set>
    static Field<S> PickerVia(const char* name, TableOf tableOf, Convert convert, Get get, Set set)
    {
        Field<S> field = Picker(name, tableOf, get, set);
        field.store = [convert, get, set](const Change& change, S& subject) {
            auto* picked = dynamic_cast<Picked*>(PickedRecord(change));
            decltype(std::invoke(get, std::as_const(subject))) value = nullptr;
            if (picked != nullptr)
                value = std::invoke(convert, *picked);
            if (value == std::invoke(get, std::as_const(subject)))
                return false;
            std::invoke(set, subject, value);
            return true;
        };
        return field;
    }

    // A link to a record of any kind whose table the subject decides (a
    // media source's area, by its scope): tableOf answers the table, null
    // for none. The picker shows the stored record, with or without a
    // table to pick another from. The pick is stored as it comes, whatever
    // its kind.
    template <class TableOf, class Get, class Set>
    static Field<S> PickerOverTableOf(const char* name, TableOf tableOf, Get get, Set set)
    {
        Field<S> field = Make(name, ControlKind::kPicker);
        field.show = [tableOf, get](wxWindow* control, const S& subject) {
            auto* picker = static_cast<RecordPicker*>(control);
            picker->SetTable(std::invoke(tableOf, subject));
            picker->SetRecord(std::invoke(get, subject));
        };
        field.store = StorePicked<DatabaseRecord>(set);
        return field;
    }

    // A picker that offers only what a fixed filter lets through: made
    // once by makeFilter when the control is found; the picker keeps its
    // own copy.
    template <class TableOf, class Get, class Set>
    static Field<S> FilteredPicker(const char* name, TableOf tableOf, Filter (*makeFilter)(), Get get, Set set)
    {
        Field<S> field = Picker(name, tableOf, get, set);
        field.setUp = [makeFilter](wxWindow* control) { static_cast<RecordPicker*>(control)->SetFilter(makeFilter()); };
        return field;
    }

    // A picker whose filter depends on the subject (a club's own players),
    // set again on every showing.
    template <class TableOf, class FilterOf, class Get, class Set>
    static Field<S> PickerFilteredBy(const char* name, TableOf tableOf, FilterOf filterOf, Get get, Set set)
    {
        Field<S> field = Picker(name, tableOf, get, set);
        auto showRecord = field.show;
        field.show = [filterOf, showRecord](wxWindow* control, const S& subject) {
            static_cast<RecordPicker*>(control)->SetFilter(std::invoke(filterOf, subject));
            showRecord(control, subject);
        };
        return field;
    }

    // A set of linked records of class Target (a person's second nations):
    // list fills the array from the subject; a record the list panel adds
    // or removes goes to add or remove. A record of another class changes
    // nothing.
    template <class Target, class TableOf, class List, class Add, class Remove>
    static Field<S> RecordList(const char* name, TableOf tableOf, List list, Add add, Remove remove)
    {
        Field<S> field = Make(name, ControlKind::kRecordList);
        field.show = [tableOf, list](wxWindow* control, const S& subject) {
            auto* panel = static_cast<RecordListPanel*>(control);
            panel->Clear();
            panel->SetRecordClass(std::invoke(tableOf, *Database::Get()));
            DBRecordArray records;
            std::invoke(list, subject, records);
            panel->SetRecords(records);
        };
        field.store = [add, remove](const Change& change, S& subject) {
            const auto* data = dynamic_cast<const DBRecordClientData*>(change.event.GetClientObject());
            auto* record = data != nullptr ? dynamic_cast<Target*>(data->GetRecord()) : nullptr;
            if (record == nullptr)
                return false;
            if (change.event.GetEventType() == RecordListAdded)
                return Applied(add, subject, record);
            return Applied(remove, subject, record);
        };
        return field;
    }

    // A record list whose search for records to add offers only what a
    // fixed filter lets through (a club's staff: non-players): made once by
    // makeFilter when the control is found; the list keeps its own copy.
    template <class Target, class TableOf, class List, class Add, class Remove>
    static Field<S> FilteredRecordList(
        const char* name, TableOf tableOf, Filter (*makeFilter)(), List list, Add add, Remove remove)
    {
        Field<S> field = RecordList<Target>(name, tableOf, list, add, remove);
        field.setUp = [makeFilter](wxWindow* control) {
            static_cast<RecordListPanel*>(control)->SetAddFilter(makeFilter());
        };
        return field;
    }

    // A relationship editor over the subject's relationships of the type
    // its resource sets; the editor changes them and marks the database
    // itself.
    static Field<S> Relationships(const char* name)
    {
        Field<S> field = Make(name, ControlKind::kRelationships);
        // The binder holds its subject as changeable; show sees it as const
        // only because showing changes nothing of it.
        field.show = [](wxWindow* control, const S& subject) {
            static_cast<RelationshipPanel*>(control)->SetRecord(
                static_cast<RelationshipContainer*>(const_cast<S*>(&subject)));
        };
        field.release = [](wxWindow* control) { static_cast<RelationshipPanel*>(control)->SetRecord(nullptr); };
        return field;
    }

    // Check boxes built in code inside the window name, one per choice
    // (code and translated label, in order), all with the id of itemName;
    // built on the first showing and ticked on every one from has. A box
    // the user ticks or clears goes to set with its code.
    template <class Choices, class Has, class Set>
    static Field<S> CheckGroup(const char* name, const char* itemName, Choices choices, Has has, Set set)
    {
        using Code = TemplateClientData<int32_t>;
        Field<S> field = Make(name, ControlKind::kCheckGroup);
        field.itemName = itemName;
        field.show = [itemName, choices, has](wxWindow* control, const S& subject) {
            control->Freeze();
            if (control->GetChildren().empty())
                BuildCheckGroup(control, itemName, std::invoke(choices));
            for (wxWindow* child : control->GetChildren()) {
                auto* box = dynamic_cast<wxCheckBox*>(child);
                const int32_t* code = box != nullptr ? Code::Find(box->GetClientObject()) : nullptr;
                if (code != nullptr)
                    box->SetValue(static_cast<bool>(std::invoke(has, subject, *code)));
            }
            control->Thaw();
        };
        field.store = [set](const Change& change, S& subject) {
            auto* box = dynamic_cast<wxCheckBox*>(change.control);
            const int32_t* code = box != nullptr ? Code::Find(box->GetClientObject()) : nullptr;
            if (code == nullptr)
                return false;
            std::invoke(set, subject, *code, change.event.GetInt() != 0);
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
            return data != nullptr && Applied(set, subject, data->GetDate());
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
    // panel is shown again whatever the answer. It is enabled exactly when
    // the Database holds every language, judged on every showing.
    template <class Get, class Set> static Field<S> EditButton(const char* name, const char* title, Get get, Set set)
    {
        return EditButtonOf(name, title, [](S& subject) { return &subject; }, get, set);
    }

    // The Edit button of a per-language text held by another record (a
    // team's names are its club's): holderOf answers the record whose
    // entries the dialog edits, or null, and the button then does nothing.
    template <class HolderOf, class Get, class Set>
    static Field<S> EditButtonOf(const char* name, const char* title, HolderOf holderOf, Get get, Set set)
    {
        Field<S> field = Make(name, ControlKind::kEditButton);
        field.store = [title, holderOf, get, set](const Change& change, S& subject) {
            auto* holder = std::invoke(holderOf, subject);
            if (holder == nullptr)
                return false;
            LanguageDialog dialog(change.owner);
            dialog.SetTitle(wxGetTranslation(title));
            for (size_t i = 0; i < holder->GetLanguageCount(); ++i)
                if (const auto* entry = holder->GetLanguageAt(i))
                    dialog.AddText(entry->GetLanguage(), std::invoke(get, *entry));
            if (dialog.ShowModal() != wxID_OK)
                return false;
            for (size_t i = 0; i < holder->GetLanguageCount(); ++i)
                if (auto* entry = holder->GetLanguageAt(i))
                    std::invoke(set, *entry, dialog.GetText(entry->GetLanguage()));
            return true;
        };
        field.enabledWhen = [](const S&) { return Database::Get()->IsLoadAllLanguages(); };
        field.after = AfterChange::kRefresh;
        return field;
    }

    // A colour of the subject in a colour swatch, shown and stored in the
    // file's five-bit form: a colour chosen comes back with the low three
    // bits of each channel cleared. get answers the Colour, set takes one.
    template <class Get, class Set> static Field<S> ColourEdit(const char* name, Get get, Set set)
    {
        Field<S> field = Make(name, ControlKind::kColour);
        field.show = [get](wxWindow* control, const S& subject) {
            static_cast<ColourEditPanel*>(control)->SetColour(vex::ToWxColour(std::invoke(get, subject)));
        };
        field.store = [set](const Change& change, S& subject) {
            const auto* data = dynamic_cast<const ColourClientData*>(change.event.GetClientObject());
            if (data == nullptr)
                return false;
            std::invoke(set, subject, vex::ToColour(data->GetColour()));
            return true;
        };
        return field;
    }

    // A kit of the subject in a kit editor: get answers the kit, or null
    // when there is none (the editor then keeps what it showed; a rule
    // hides it). The kit the editor reports goes to set; its Remove button
    // calls remove. The panel is shown again after either.
    template <class Get, class Set, class Remove> static Field<S> Kit(const char* name, Get get, Set set, Remove remove)
    {
        Field<S> field = Make(name, ControlKind::kKit);
        field.show = [get](wxWindow* control, const S& subject) {
            if (const ColourPair* kit = std::invoke(get, subject))
                static_cast<KitEditPanel*>(control)->SetKit(*kit);
        };
        field.store = [set, remove](const Change& change, S& subject) {
            if (change.event.GetEventType() == KitRemoved) {
                std::invoke(remove, subject);
                return true;
            }
            const auto* data = dynamic_cast<const KitClientData*>(change.event.GetClientObject());
            if (data == nullptr)
                return false;
            std::invoke(set, subject, data->GetKit());
            return true;
        };
        field.after = AfterChange::kRefresh;
        return field;
    }

    // A button that does work on the subject (adds an item); work answers
    // whether it changed anything. The panel is shown again after it.
    template <class Work> static Field<S> Button(const char* name, Work work)
    {
        Field<S> field = Make(name, ControlKind::kButton);
        field.store = [work](const Change&, S& subject) { return Applied(work, subject); };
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

    // The record a picker's change names: the event's, or the picker's own
    // when the event carries none.
    static DatabaseRecord* PickedRecord(const Change& change)
    {
        const auto* data = dynamic_cast<const DBRecordClientData*>(change.event.GetClientObject());
        return data != nullptr ? data->GetRecord() : static_cast<RecordPicker*>(change.control)->GetRecord();
    }

    template <class Target, class Set> static auto StorePicked(Set set)
    {
        return [set](const Change& change, S& subject) {
            return Applied(set, subject, dynamic_cast<Target*>(PickedRecord(change)));
        };
    }

    // Calls work with the arguments; its answer, when it gives one, tells
    // whether anything was written (a setter that may refuse), else it
    // always writes.
    template <class Work, class... Args> static bool Applied(const Work& work, Args&&... args)
    {
        if constexpr (std::is_same_v<std::invoke_result_t<const Work&, Args...>, bool>)
            return std::invoke(work, std::forward<Args>(args)...);
        else {
            std::invoke(work, std::forward<Args>(args)...);
            return true;
        }
    }

    static void BuildCheckGroup(wxWindow* parent, const char* itemName, const ChoiceList& choices)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        for (const auto& [code, label] : choices) {
            auto* box = new wxCheckBox(parent, wxXmlResource::GetXRCID(itemName), label, wxDefaultPosition,
                wxDefaultSize, 0, wxDefaultValidator, wxS("check"));
            box->SetClientObject(new TemplateClientData<int32_t>(code));
            sizer->Add(box, 0, wxEXPAND | wxALL, 2);
        }
        parent->SetSizer(sizer);
        if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(parent))
            scrolled->SetScrollRate(5, 5);
        parent->Layout();
        parent->FitInside();
    }

    // The range of the getter's type, for a whole number.
    template <class Get> static std::optional<NumberRange> StoredRange()
    {
        using T = std::decay_t<std::invoke_result_t<Get, const S&>>;
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
            return NumberRange { std::numeric_limits<T>::min(), std::numeric_limits<T>::max() };
        else
            return std::nullopt;
    }

    template <class Set> static auto StoreInt(Set set)
    {
        return [set](const Change& change, S& subject) { return Applied(set, subject, change.event.GetInt()); };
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
