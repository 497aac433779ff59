/*
 * Adds one stage name record for each entry of a fixed list and derives its name, short name and
 * plural for each language from that entry.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/DatabaseCreate.h"
#include "people/StageName.h"
#include "people/StageNameTable.h"

// Stage names with a name, a short name and a plural in every language.
bool BuildStageNames(BuildContext& context)
{
    Database& database = context.GetDatabase();
    const wchar_t* const stages[] = {L"Première Ligue", L"Second Round", L"Quarter Final", L"Semi Final",
                                     L"Final",           L"Group Stage",  L"Play-off",      L"Preliminary Round"};
    for (const wchar_t* stage : stages) {
        StageName* record = database.CreateAndAddRecord(*database.GetStageNameTable(), true);
        if (record == nullptr)
            return false;
        for (size_t i = 0; i < record->GetLanguageCount(); ++i) {
            StageNameLang* entry = record->GetLanguageAt(i);
            // The first language gets the plain text; the others carry their index so that they
            // can be told apart.
            const wxString suffix = i == 0 ? wxString() : wxString::Format(" (%zu)", i);
            entry->SetName(wxString(stage) + suffix);
            // The suffix is added after the cut and so survives it: "Final" at index 2 becomes
            // "Fin (2)", with "Finals (2)" as its plural.
            entry->SetShortName(wxString(stage).Left(3) + suffix);
            entry->SetPluralName(wxString(stage) + "s" + suffix);
        }
    }
    return true;
}
