#ifndef VEX_PANELS_FIXEDCHOICES_H
#define VEX_PANELS_FIXEDCHOICES_H

#include "core/Vocabulary.h"
#include "editor/base/TemplateClientData.h"

#include <wx/combobox.h>

#include <cstdint>
#include <utility>
#include <vector>

// A drop-down of fixed values: a read-only wxComboBox whose items each
// carry a TemplateClientData<T> with the stored code, T the field's type.
// The box owns the client data. A box showing no item opens its list with
// no item highlighted (editor/controls/ChoiceListHighlight.h), so Return
// there stores nothing.

// A list of choices worked out from the record (a box rebuilt on every
// showing): each code with its translated label.
using ChoiceList = std::vector<std::pair<int32_t, wxString>>;

// Appends every entry of the vocabulary, translated, in its order.
template <class T> void AppendChoices(wxComboBox* box, const vex::Vocabulary& vocabulary)
{
    for (size_t i = 0; i < vocabulary.GetCount(); ++i)
        box->Append(vocabulary.GetLabel(i), new TemplateClientData<T>(static_cast<T>(vocabulary.GetCode(i))));
}

// Empties the box and appends the list.
template <class T> void ReplaceChoices(wxComboBox* box, const ChoiceList& choices)
{
    box->Clear();
    for (const auto& [code, label] : choices)
        box->Append(label, new TemplateClientData<T>(static_cast<T>(code)));
}

// The value of the item at index; null for an index without one.
template <class T> const T* GetChoiceValue(const wxComboBox* box, int index)
{
    if (index < 0 || static_cast<unsigned>(index) >= box->GetCount())
        return nullptr;
    return TemplateClientData<T>::Find(box->GetClientObject(static_cast<unsigned>(index)));
}

// Shows no item. Clearing only the selection would leave a read-only
// box showing the text of the item selected before.
inline void ClearChoice(wxComboBox* box)
{
    box->SetSelection(wxNOT_FOUND);
    box->ChangeValue(wxString());
}

// Selects the first item holding value. Without one the box shows no item
// and the answer is false: a value the list lacks must not be read as the
// choice of the record shown before, and nothing is written until the
// user chooses.
template <class T> bool SelectChoice(wxComboBox* box, T value)
{
    for (unsigned i = 0; i < box->GetCount(); ++i) {
        const T* item = GetChoiceValue<T>(box, static_cast<int>(i));
        if (item != nullptr && *item == value) {
            box->SetSelection(static_cast<int>(i));
            return true;
        }
    }
    ClearChoice(box);
    return false;
}

#endif
