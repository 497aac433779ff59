/*
 * Generates media sources and ties each one to an area that suits its scope. The scope is drawn
 * first and decides which table the area comes from, so those tables should be filled before this
 * step; an empty one just leaves the area null. The web address and the names of a source derive
 * from one drawn place name.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"
#include "tools/builder/WorldNames.h"

#include "database/Database.h"
#include "world/CityTable.h"
#include "world/ClubTable.h"
#include "world/ClubUniqueArray.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/MediaSource.h"
#include "world/NationTable.h"
#include "world/RegionTable.h"

namespace {

// Returns the base record type, so that AreaFor can hand back records from six different tables.
// An empty table gives null, as a draw from 0 to -1 has no valid index.
template <class Table> DatabaseRecord* AnyOf(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

// An area of the kind the scope names, from what the database holds.
DatabaseRecord* AreaFor(BuildContext& context, uint8_t scope)
{
    Database& database = context.GetDatabase();
    switch (scope) {
    case MediaSource::kClubScope:
        return AnyOf(context, *database.GetClubTable());
    case MediaSource::kLocalScope:
        return AnyOf(context, *database.GetCityTable());
    case MediaSource::kRegionalScope:
        return AnyOf(context, *database.GetRegionTable());
    case MediaSource::kNationalScope:
        return AnyOf(context, *database.GetNationTable());
    case MediaSource::kContinentalScope:
        return AnyOf(context, *database.GetContinentTable());
    case MediaSource::kCompetitionScope:
        return AnyOf(context, *database.GetCompetitionTable());
    // A scope with no table of its own gets no area.
    default:
        return nullptr;
    }
}

} // namespace

// Newspapers, stations, sites and sponsors with their short and long names
// in every language, an area of each scope and a few clubs each.
bool BuildMediaSources(BuildContext& context)
{
    Database& database = context.GetDatabase();
    const int32_t clubs = static_cast<int32_t>(database.GetClubTable()->GetCount());
    const int32_t count = context.Scaled(2500, 20);
    for (int32_t n = 0; n < count; ++n) {
        MediaSource* source = database.CreateMediaSource();
        if (source == nullptr)
            return false;
        source->SetType(static_cast<uint8_t>(context.Between(0, 9)));
        source->SetPeriod(static_cast<uint8_t>(context.Between(1, 15)));
        source->SetScope(static_cast<uint8_t>(context.Between(1, 7)));
        // The scope is read back from the source, so it has to be set before the area.
        source->SetArea(AreaFor(context, source->GetScope()));
        const wxString name = worldnames::PlaceName(context);
        source->SetUrl("https://" + name.Lower() + ".example");
        // Without clubs the count is 0, which keeps the loop below from drawing an index in an
        // empty table.
        const int32_t listed = clubs > 0 ? context.Between(0, 3) : 0;
        for (int32_t c = 0; c < listed; ++c)
            source->GetClubs().Add(database.GetClubTable()->GetAt(context.Between(0, clubs - 1)), true);
        for (size_t i = 0; i < source->GetLanguageCount(); ++i) {
            MediaSourceLang* entry = source->GetLanguageAt(i);
            // A place called Marbeck gives MARB here and Marbeck Times below, before each goes
            // through InLanguage with the language's index.
            entry->SetShortName(worldnames::InLanguage(name.Left(4).Upper(), i));
            entry->SetLongName(worldnames::InLanguage(name + " Times", i));
        }
    }
    return true;
}
