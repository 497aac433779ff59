/*
 * Adds eight player types with random values, and for each language of a type a signed value and
 * up to three texts. A record that cannot be created ends the step with false.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"

#include "database/DatabaseCreate.h"
#include "people/PlayerType.h"
#include "people/PlayerTypeTable.h"

// A few player types, each with a value and a few texts in every language.
bool BuildPlayerTypes(BuildContext& context)
{
    Database& database = context.GetDatabase();
    for (int type = 0; type < 8; ++type) {
        PlayerType* record = database.CreateAndAddRecord(*database.GetPlayerTypeTable(), true);
        if (record == nullptr)
            return false;
        record->SetValue(static_cast<uint8_t>(context.Between(0, 255)));
        for (size_t i = 0; i < record->GetLanguageCount(); ++i) {
            PlayerTypeLang* entry = record->GetLanguageAt(i);
            entry->SetValue(static_cast<int8_t>(context.Between(-128, 127)));
            // Zero texts is a valid outcome. The numbers in a text tell where it belongs: "Type 2
            // text 0 (1)" is the first text of the third type in the language at index 1.
            const int texts = context.Between(0, 3);
            for (int t = 0; t < texts; ++t)
                entry->GetTexts().Add(wxString::Format("Type %d text %d (%zu)", type, t, i));
        }
    }
    return true;
}
