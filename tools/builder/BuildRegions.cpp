#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"
#include "tools/builder/WorldNames.h"

#include "database/Database.h"
#include "world/Region.h"
#include "world/RegionTable.h"

// The regions of the world with the unique IDs that give them their
// built-in names, and their stored names in every language.
bool BuildRegions(BuildContext& context)
{
    for (int32_t id = 1; id <= 22; ++id) {
        Region* region = new Region;
        if (!region->CreateNew()) {
            delete region;
            return false;
        }
        region->SetUniqueID(id);
        region->SetBuiltInName();
        for (size_t i = 0; i < worldnames::GetLanguageCount(context); ++i) {
            Language* language = worldnames::GetLanguageAt(context, i);
            if (language == nullptr)
                continue;
            RegionLang* entry = region->AddLanguage(language);
            entry->SetName(worldnames::InLanguage(region->GetBuiltInName(), i));
            if (context.Chance(50))
                entry->GetExtraNames().Add(worldnames::PlaceName(context));
        }
        context.GetDatabase().GetRegionTable()->AddRecord(region);
    }
    return true;
}
