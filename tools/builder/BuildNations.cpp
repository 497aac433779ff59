/*
 * Creates the nations in two passes. The first completes one nation at a time, from its names to
 * its team and kits. The second adds transfer preferences, which point to nations and therefore
 * wait until the whole table is filled. Continents, regions and languages are drawn from their
 * tables, and the links stay null when those are empty. A failed creation or a refused entry stops
 * the step with false and leaves the nations made so far in the table.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"
#include "tools/builder/WorldKits.h"
#include "tools/builder/WorldNames.h"

#include "database/Database.h"
#include "database/DatabaseCreate.h"
#include "world/ContinentTable.h"
#include "world/LanguageTable.h"
#include "world/NationLanguage.h"
#include "world/NationTable.h"
#include "world/NationTransferPreference.h"
#include "world/NationTransferPreferenceArray.h"
#include "world/NationalTeam.h"
#include "world/QualificationHistory.h"
#include "world/QualificationHistoryArray.h"
#include "world/RegionTable.h"
#include "world/TeamTable.h"

namespace {

// Null for an empty table; otherwise the index is drawn from 0 to count - 1, both ends included.
template <class Table> typename Table::RecordType* AnyOf(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

// One drawn place name feeds each form. Marbeck gives Marbeckia as the short name, Republic of
// Marbeckia as the full one, MAR as the three letters and Marbeckian as the nationality. The three
// letters do not pass through InLanguage, so they are the same in each language.
void NameNation(BuildContext& context, Nation& nation)
{
    const wxString name = worldnames::PlaceName(context) + "ia";
    for (size_t i = 0; i < nation.GetLanguageCount(); ++i) {
        NationLang* entry = nation.GetLanguageAt(i);
        entry->SetName(worldnames::InLanguage("Republic of " + name, i));
        entry->SetShortName(worldnames::InLanguage(name, i));
        entry->SetThreeLetterName(name.Left(3).Upper());
        entry->SetNationalityName(worldnames::InLanguage(name + "n", i));
    }
}

// The grades are drawn independently of one another, so a nation with a high reputation can have a
// low league standard. The reputation is used again when the national team is made.
void GradeNation(BuildContext& context, Nation& nation)
{
    Database& database = context.GetDatabase();
    nation.SetReputation(static_cast<uint16_t>(context.Between(0, 10000)));
    nation.SetFIFARankingPoints(static_cast<uint16_t>(context.Between(0, 1600)));
    nation.SetLeagueStandard(static_cast<int8_t>(context.Between(0, 20)));
    nation.SetFIFAFullMember(context.Chance(90));
    nation.SetEconomicFactor(static_cast<int8_t>(context.Between(-10, 10)));
    nation.SetYearsToGainNationality(static_cast<int8_t>(context.Between(2, 10)));
    nation.SetStateOfDevelopment(static_cast<uint8_t>(context.Between(0, 3)));
    nation.SetGameImportance(static_cast<uint8_t>(context.Between(0, 4)));
    nation.SetGroupMembership(context.Chance(40));
    nation.SetContinent(AnyOf(context, *database.GetContinentTable()));
    nation.SetRegion(AnyOf(context, *database.GetRegionTable()));
    // Sets seasons from 0 up to a drawn count of at most six, and none when the count is 0.
    // Dividing by 100 gives two decimals: a draw of 1234 becomes 12.34.
    for (size_t season = 0, seasons = context.Between(0, 6); season < seasons; ++season)
        nation.SetUEFACoefficient(season, static_cast<float>(context.Between(0, 2000)) / 100.0f);
}

// The languages spoken, with their shares, and the qualification history.
bool FillNationLists(BuildContext& context, Nation& nation)
{
    const LanguageTable& languages = *context.GetDatabase().GetLanguageTable();
    // Each share is drawn on its own from 1 to 100, so the shares of a nation need not add up to
    // 100.
    for (int32_t i = 0, count = context.Between(0, 3); i < count; ++i) {
        NationLanguage* spoken = nation.AddNationLanguage();
        if (spoken == nullptr)
            return false;
        spoken->SetLanguage(AnyOf(context, languages));
        spoken->SetPercentage(static_cast<int8_t>(context.Between(1, 100)));
    }
    // About half of the nations get one to four entries, which are added just as their constructor
    // leaves them.
    for (int32_t i = 0, count = context.Chance(50) ? context.Between(1, 4) : 0; i < count; ++i) {
        if (!nation.EnsureQualificationHistory().Add(new QualificationHistory))
            return false;
    }
    return true;
}

// The main national team carries the nation's unique ID.
bool AddNationalTeam(Database& database, Nation& nation)
{
    Team* team = Team::Create(NationalTeam::kStreamKind);
    if (team == nullptr)
        return false;
    team->InitForContainer(&nation);
    // Copied from the nation, so GradeNation has to run before this function.
    team->SetReputation(nation.GetReputation());
    // The team belongs to this function until the nation accepts it, so it is deleted only on
    // refusal.
    if (!nation.AddTeam(team)) {
        delete team;
        return false;
    }
    // The team is now reached both through its nation and through the team table, where later
    // steps draw teams at random.
    database.GetTeamTable()->AddRecord(team);
    return true;
}

} // namespace

// Nations named in every language, with their grades, place in the world,
// languages spoken, coefficients, qualification history, a national team
// and transfer preferences towards other nations. What needs cities,
// stadiums, clubs or people comes in the step for nation links.
bool BuildNations(BuildContext& context)
{
    Database& database = context.GetDatabase();
    NationTable& nations = *database.GetNationTable();
    const int32_t count = context.Scaled(240, 6);
    for (int32_t n = 0; n < count; ++n) {
        Nation* nation = database.CreateAndAddRecord(nations, true);
        if (nation == nullptr)
            return false;
        NameNation(context, *nation);
        GradeNation(context, *nation);
        if (!FillNationLists(context, *nation) || !AddNationalTeam(database, *nation))
            return false;
        // Counted from 1: the first nation passes 1 and the last one passes count.
        AddWorldKits(*nation, n + 1);
    }
    // Walks the table itself and not the counter above, so each nation it holds gets its zero to
    // two preferences.
    for (uint32_t i = 0; i < nations.GetCount(); ++i) {
        Nation* nation = nations.GetAt(static_cast<int32_t>(i));
        for (int32_t p = 0, preferences = context.Between(0, 2); p < preferences; ++p) {
            auto* preference = new NationTransferPreference;
            preference->SetNation(AnyOf(context, nations));
            if (!nation->EnsureTransferPreferences().Add(preference)) {
                delete preference;
                return false;
            }
        }
    }
    return true;
}
