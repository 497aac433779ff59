/*
 * Settings flow into the controls in the constructor and back out in Validate. Between the two,
 * edits live only in the controls, including those made by the two folder buttons, so giving up
 * the dialog leaves nothing to undo. A control whose pointer is null is skipped in both
 * directions, and its setting stays as it was.
 */
#include "editor/database/OptionsDialog.h"

#include "editor/base/DialogPlacement.h"
#include "editor/base/EditorSettings.h"
#include "editor/base/UILanguageManager.h"
#include "editor/base/XrcControl.h"
#include "editor/database/LanguageIDClientData.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/intl.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

OptionsDialog::OptionsDialog(wxWindow* parent)
{
    if (!wxXmlResource::Get()->LoadDialog(this, parent, wxS("OptionsDialog"))) {
        // Without the resource a bare dialog still exists for the caller to show. Every control
        // pointer stays null, so Validate then stores nothing and still returns true.
        Create(parent, wxID_ANY, _("Options"));
        return;
    }
    m_language = FindXrcControl<wxComboBox>(this, "Language");
    m_loadAllLanguages = FindXrcControl<wxCheckBox>(this, "LoadAllLanguages");
    m_loadPlayingHistories = FindXrcControl<wxCheckBox>(this, "LoadPlayingHistories");
    m_loadNonPlayingHistories = FindXrcControl<wxCheckBox>(this, "LoadNonPlayingHistories");
    m_userDataFolder = FindXrcControl<wxTextCtrl>(this, "UserDataFolder");

    const UILanguageManager& languages = UILanguageManager::Get();
    if (m_language != nullptr) {
        for (size_t i = 0; i < languages.GetCount(); ++i) {
            const UILanguage* language = languages.GetAt(i);
            // The list owns the client object and deletes it with the item. Selection uses the
            // index Append returns, not i, because a sorted list may place the item elsewhere.
            const int item
                = m_language->Append(language->GetName(), new LanguageIDClientData(language->GetLanguage()));
            if (language->GetLanguage() == languages.GetCurrentLanguage())
                m_language->SetSelection(item);
        }
    }
    const EditorSettings& settings = EditorSettings::Get();
    if (m_loadAllLanguages != nullptr)
        m_loadAllLanguages->SetValue(settings.GetLoadAllLanguages());
    if (m_loadPlayingHistories != nullptr)
        m_loadPlayingHistories->SetValue(settings.GetLoadPlayingHistories());
    if (m_loadNonPlayingHistories != nullptr)
        m_loadNonPlayingHistories->SetValue(settings.GetLoadNonPlayingHistories());
    if (m_userDataFolder != nullptr)
        m_userDataFolder->ChangeValue(settings.GetUserDataFolder());
    // Sizing waits until the controls are filled, and centring needs the final size.
    Fit();
    CentreOnOwnerWindow(*this);
}

bool OptionsDialog::Validate()
{
    EditorSettings& settings = EditorSettings::Get();
    if (m_loadAllLanguages != nullptr)
        settings.SetLoadAllLanguages(m_loadAllLanguages->GetValue());
    if (m_loadPlayingHistories != nullptr)
        settings.SetLoadPlayingHistories(m_loadPlayingHistories->GetValue());
    if (m_loadNonPlayingHistories != nullptr)
        settings.SetLoadNonPlayingHistories(m_loadNonPlayingHistories->GetValue());
    if (m_userDataFolder != nullptr)
        settings.SetUserDataFolder(m_userDataFolder->GetValue());

    // Cleared first, since Validate can run more than once on the same dialog.
    m_languageChanged = false;
    const int item = m_language != nullptr ? m_language->GetSelection() : wxNOT_FOUND;
    const auto* chosen = item != wxNOT_FOUND
        ? dynamic_cast<LanguageIDClientData*>(m_language->GetClientObject(item))
        : nullptr;
    // With language 1 in force, an item carrying 3 stores 3 and raises the flag; an item carrying
    // 1, or no selection, does neither.
    if (chosen != nullptr && chosen->GetLanguage() != UILanguageManager::Get().GetCurrentLanguage()) {
        settings.SetLanguage(chosen->GetLanguage());
        m_languageChanged = true;
    }
    return true;
}

void OptionsDialog::OnChangeUserDataFolder(wxCommandEvent&)
{
    if (m_userDataFolder == nullptr)
        return;
    const wxString folder = wxDirSelector(_("Please select the user data folder."),
        m_userDataFolder->GetValue(), wxDD_DEFAULT_STYLE, wxDefaultPosition, this);
    // An empty result means the chooser was cancelled, so the field keeps its text.
    if (!folder.empty())
        m_userDataFolder->ChangeValue(folder);
}

void OptionsDialog::OnDefaultUserDataFolder(wxCommandEvent&)
{
    if (m_userDataFolder != nullptr)
        m_userDataFolder->ChangeValue(EditorSettings::GetDefaultUserDataFolder());
}

// clang-format off
wxBEGIN_EVENT_TABLE(OptionsDialog, wxDialog)
    EVT_BUTTON(XRCID("ChangeUserDataFolder"), OptionsDialog::OnChangeUserDataFolder)
    EVT_BUTTON(XRCID("DefaultUserDataFolder"), OptionsDialog::OnDefaultUserDataFolder)
wxEND_EVENT_TABLE()
