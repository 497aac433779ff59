#ifndef VEX_EDITOR_LANGUAGEDIALOG_H
#define VEX_EDITOR_LANGUAGEDIALOG_H

#include <wx/dialog.h>

class Language;

// Edits one text per language (a record's name, short name ...): the caller
// adds a row per language entry of the record, shows the dialog modally and,
// when it ends with wxID_OK, reads each language's text back. The layout is
// the resource dialog "LanguageDialog", whose top-level sizer must hold a
// two-column wxFlexGridSizer as its first item; rows go there.
class LanguageDialog : public wxDialog
{
public:
    explicit LanguageDialog(wxWindow* parent);

    // Appends a row showing the language's name and text. Nothing when the
    // layout lacks the grid.
    void AddText(Language* language, const wxString& text);
    // The text of the first row of language; empty when it has none.
    wxString GetText(const Language* language) const;
};

#endif
