/*
 * Binds a stage name to the panel's controls through one table. Text entries carry getters only
 * and show the names; the Edit buttons pair the same getters with setters, so every change to a
 * name goes through a button.
 */
#include "panels/single/StageNamePanel.h"

#include "core/SectionCodes.h"
#include "panels/binding/Fields.h"

namespace {

const FieldTable<StageName>& StageNameFields()
{
    using F = Fields<StageName>;
    // Static, so the table is built on the first call and later panels are handed the same one.
    static const FieldTable<StageName> table = {
        F::LanguageText("Name", &StageNameLang::GetName),
        F::LanguageText("ShortName", &StageNameLang::GetShortName),
        F::LanguageText("PluralName", &StageNameLang::GetPluralName),
        F::EditButton("EditName", wxTRANSLATE("Edit Name"), &StageNameLang::GetName, &StageNameLang::SetName),
        F::EditButton("EditShortName", wxTRANSLATE("Edit Short Name"), &StageNameLang::GetShortName,
            &StageNameLang::SetShortName),
        F::EditButton("EditPluralName", wxTRANSLATE("Edit Plural Name"), &StageNameLang::GetPluralName,
            &StageNameLang::SetPluralName),
    };
    return table;
}

} // namespace

StageNamePanel::StageNamePanel(wxWindow* parent)
    : RecordPanel(parent, "StageNamePanel", vex::RecordType::kStageName, vex::kNullCode, StageNameFields())
{
    OwnValuesInCurrentLanguage();
}
