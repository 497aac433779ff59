/*
 * Fills the local region table with generated regions. Each region gets a nation and a language
 * drawn from tables counted once at the start, so those two tables have to be filled first for the
 * links to be set. One drawn place name serves both names of the region in each language. The step
 * returns false as soon as a region cannot be created.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"
#include "tools/builder/WorldNames.h"

#include "database/Database.h"
#include "world/LanguageTable.h"
#include "world/LocalRegion.h"
#include "world/LocalRegionTable.h"
#include "world/NationTable.h"

// Local regions inside the nations, each tied to a language, with two names
// in every language.
bool BuildLocalRegions(BuildContext& context)
{
    Database& database = context.GetDatabase();
    const int32_t nations = static_cast<int32_t>(database.GetNationTable()->GetCount());
    const int32_t languages = static_cast<int32_t>(database.GetLanguageTable()->GetCount());
    const int32_t count = context.Scaled(1000, 6);
    for (int32_t n = 0; n < count; ++n) {
        LocalRegion* region = new LocalRegion;
        // The region is not in the table yet, so a failed one is deleted here.
        if (!region->CreateNew()) {
            delete region;
            return false;
        }
        // Skipped for an empty table, where the draw would run from 0 to -1.
        if (nations > 0)
            region->SetNation(database.GetNationTable()->GetAt(context.Between(0, nations - 1)));
        if (languages > 0)
            region->SetLanguage(database.GetLanguageTable()->GetAt(context.Between(0, languages - 1)));
        const wxString name = worldnames::PlaceName(context);
        for (size_t i = 0; i < worldnames::GetLanguageCount(context); ++i) {
            Language* language = worldnames::GetLanguageAt(context, i);
            if (language == nullptr)
                continue;
            LocalRegionLang* entry = region->AddLanguage(language);
            entry->SetFirstName(worldnames::InLanguage(name, i));
            entry->SetSecondName(worldnames::InLanguage(name + " Region", i));
        }
        database.GetLocalRegionTable()->AddRecord(region);
    }
    return true;
}
