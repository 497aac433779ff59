/*
 * Builds one row per language in a grid loaded from the resources and finds a row's text again by
 * its language. AddText ties each field to its Language pointer through client data, and GetText
 * searches the dialog's children for that pointer, so no separate list of rows is kept.
 */
#include "editor/controls/LanguageDialog.h"

#include "editor/base/DialogPlacement.h"
#include "editor/base/TemplateClientData.h"
#include "world/Language.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

LanguageDialog::LanguageDialog(wxWindow* parent)
{
    wxXmlResource::Get()->LoadDialog(this, parent, wxS("LanguageDialog"));
}

void LanguageDialog::AddText(Language* language, const wxString& text)
{
    wxSizer* top = GetSizer();
    if (top == nullptr)
        return;
    // The cast picks the overload taking an index; a plain 0 could also mean a null window or
    // sizer.
    wxSizerItem* first = top->GetItem(static_cast<size_t>(0));
    if (first == nullptr || !first->IsSizer())
        return;
    auto* grid = dynamic_cast<wxFlexGridSizer*>(first->GetSizer());
    if (grid == nullptr)
        return;

    wxString name;
    if (language != nullptr)
        language->GetName(name);
    grid->Add(new wxStaticText(this, wxID_ANY, name, wxDefaultPosition, wxDefaultSize, 0, wxS("staticText")),
        0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    auto* field = new wxTextCtrl(
        this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxS("text"));
    // The field owns this object and deletes it, but the Language it points to must outlive the
    // dialog's use.
    field->SetClientObject(new TemplateClientData<Language*>(language));
    field->SetSizeHints(250, -1, -1, -1, -1, -1);
    grid->Add(field, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);

    Layout();
    Fit();
    CentreOnOwnerWindow(*this);
}

wxString LanguageDialog::GetText(const Language* language) const
{
    for (wxWindow* child : GetChildren()) {
        auto* field = dynamic_cast<wxTextCtrl*>(child);
        if (field == nullptr)
            continue;
        // Languages are compared by address, so the caller must pass the same object it gave to
        // AddText.
        Language* const* held = TemplateClientData<Language*>::Find(field->GetClientObject());
        if (held != nullptr && *held == language)
            return field->GetValue();
    }
    return wxString();
}
