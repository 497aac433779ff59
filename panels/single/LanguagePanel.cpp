/*
 * Binds a language's record to the controls of its panel, with the nation picked from the nation
 * table.
 */
#include "panels/single/LanguagePanel.h"

#include "panels/binding/Fields.h"
#include "world/NationTable.h"

namespace {

const FieldTable<Language>& LanguageFields()
{
    using F = Fields<Language>;
    // The name is one plain text on the record, so a single Text row both reads and writes it,
    // with no edit button.
    static const FieldTable<Language> table = {
        F::Text("Name", &Language::GetNameText, &Language::SetName),
        F::Spin("LanguageInfluence", &Language::GetInfluence, &Language::SetInfluence),
        F::Spin("LanguageDifficulty", &Language::GetDifficulty, &Language::SetDifficulty),
        F::Picker("Nation", &Database::GetNationTable, &Language::GetNation, &Language::SetNation),
    };
    return table;
}

} // namespace

LanguagePanel::LanguagePanel(wxWindow* parent)
    : RecordPanel(parent, "LanguagePanel", vex::RecordType::kLanguage, vex::Section::kLanguageDetails, LanguageFields())
{
}
