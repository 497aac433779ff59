#ifndef VEX_EDITOR_OPTIONSDIALOG_H
#define VEX_EDITOR_OPTIONSDIALOG_H

#include <wx/dialog.h>

class wxCheckBox;
class wxComboBox;
class wxTextCtrl;

// The preferences as the user edits them, built from the XRC dialog
// "OptionsDialog": the interface language, the three load options the
// next load takes and the user data folder. OK stores them in the
// settings object (the caller writes the file); Cancel stores nothing.
class OptionsDialog : public wxDialog
{
public:
    explicit OptionsDialog(wxWindow* parent);

    // Run by the OK button: stores the fields in the settings; always true.
    bool Validate() override;
    // OK stored another language than the one in force.
    bool IsLanguageChanged() const { return m_languageChanged; }

private:
    void OnChangeUserDataFolder(wxCommandEvent& event);
    void OnDefaultUserDataFolder(wxCommandEvent& event);

    wxComboBox* m_language = nullptr;
    wxCheckBox* m_loadAllLanguages = nullptr;
    wxCheckBox* m_loadPlayingHistories = nullptr;
    wxCheckBox* m_loadNonPlayingHistories = nullptr;
    wxTextCtrl* m_userDataFolder = nullptr;
    bool m_languageChanged = false;

    wxDECLARE_EVENT_TABLE();
};

#endif
