/*
 * Builds a panel that binds nothing on the nation directly: the table handed to the base is empty,
 * and one list-and-detail part does the work. That part gets a table of fields for a single entry
 * and a set of callbacks that list, add and delete the nation's entries.
 */
#include "panels/nations/NationLanguagePanel.h"

#include "core/SectionCodes.h"
#include "panels/binding/Fields.h"
#include "panels/binding/ListDetail.h"
#include "world/LanguageTable.h"
#include "world/NationLanguage.h"

namespace {

using LanguageList = ListDetail<Nation, NationLanguage>;

FieldTable<NationLanguage> LanguageFields()
{
    using F = Fields<NationLanguage>;
    return {
        F::Picker("Language", &Database::GetLanguageTable, &NationLanguage::GetLanguage, &NationLanguage::SetLanguage),
        F::Spin("Percentage", &NationLanguage::GetPercentage, &NationLanguage::SetPercentage),
    };
}

LanguageList::Operations LanguageOperations()
{
    LanguageList::Operations operations;
    operations.list = [](Nation& nation, PropertiedArray& entries) { nation.GetNationLanguages(entries); };
    operations.add = [](Nation& nation) { return nation.AddNationLanguage(); };
    operations.remove = [](Nation& nation, NationLanguage* entry) { nation.DeleteNationLanguage(entry); };
    // The entry is only a link, so what is handed back is the language it points to, as a
    // DatabaseRecord.
    operations.recordOf = [](NationLanguage& entry) -> DatabaseRecord* { return entry.GetLanguage(); };
    return operations;
}

} // namespace

NationLanguagePanel::NationLanguagePanel(wxWindow* parent)
    : NationPanel(parent, "NationLanguagePanel", vex::Section::kNationLanguages, {})
{
    AddPart(std::make_unique<LanguageList>(LanguageFields(), LanguageOperations(),
        ListDetailForm().Names("Languages", "AddLanguage", "DeleteLanguage")));
}
