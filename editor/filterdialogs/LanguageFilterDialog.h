/*
 * Selects the language layout and record kind for FilterDialog, which copies the filter given and
 * edits only that copy.
 */
#ifndef VEX_EDITOR_LANGUAGEFILTERDIALOG_H
#define VEX_EDITOR_LANGUAGEFILTERDIALOG_H

#include "editor/filterdialogs/FilterDialog.h"
#include "core/RecordTypes.h"

// The filter dialog of searches of languages.
class LanguageFilterDialog : public FilterDialog
{
public:
    LanguageFilterDialog(wxWindow* parent, const Filter& filter)
        : FilterDialog(parent, filter, wxS("LanguageFilterDialog"), vex::RecordType::kLanguage)
    {
    }
};

#endif
