/*
 * Makes competitions in a number scaled to the size of the world, each tied to a nation or
 * straight to a continent. Nations and continents are looked up in their tables, so they have to
 * be built before; with those tables empty, competitions are still made but lack the links. The
 * language entries are already present on a new record and are only filled in here.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"
#include "tools/builder/WorldNames.h"

#include "core/Colour.h"
#include "database/Database.h"
#include "database/DatabaseCreate.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/NationTable.h"

namespace {

// The draw in BuildCompetitions uses the fixed range 0 to 4, so it must change along with the
// number of entries here.
const char* const kKinds[] = {"League", "Cup", "Premier Division", "Trophy", "Championship"};

Colour AnyColour(BuildContext& context)
{
    return Colour(static_cast<uint16_t>(context.Between(0, 0x7FFF)));
}

} // namespace

// Leagues and cups of the nations and of the continents, named in every
// language, with their colours and grades. Their registered teams and
// history lines come once the teams exist.
bool BuildCompetitions(BuildContext& context)
{
    Database& database = context.GetDatabase();
    const NationTable& nations = *database.GetNationTable();
    const ContinentTable& continents = *database.GetContinentTable();
    const int32_t count = context.Scaled(1200, 5);
    for (int32_t n = 0; n < count; ++n) {
        // The record is already in the table when it comes back, so the fields below are set on a
        // live record.
        Competition* competition = database.CreateAndAddRecord(*database.GetCompetitionTable(), true);
        if (competition == nullptr)
            return false;
        // Most competitions are a nation's; the others a continent's.
        const bool national = nations.GetCount() > 0 && context.Chance(75);
        // The table is known not to be empty when national is true, which keeps the upper bound at
        // 0 or more.
        Nation* nation = national ? nations.GetAt(context.Between(0, static_cast<int32_t>(nations.GetCount()) - 1))
                                  : nullptr;
        // A national competition takes its nation's continent, so the two cannot disagree. Only
        // one without a nation draws a continent of its own.
        if (nation != nullptr)
            competition->SetContinent(nation->GetContinent());
        else if (continents.GetCount() > 0)
            competition->SetContinent(
                continents.GetAt(context.Between(0, static_cast<int32_t>(continents.GetCount()) - 1)));
        competition->SetNation(nation);
        competition->SetReputation(static_cast<uint16_t>(context.Between(0, 10000)));
        competition->SetCompetitionLevel(static_cast<int8_t>(context.Between(0, 5)));
        competition->SetUsesSquadNumbers(context.Chance(60));
        competition->SetValue32(context.Between(0, 100000));
        competition->SetValue16(static_cast<uint16_t>(context.Between(0, 65535)));
        ColourPair& colours = competition->GetColours();
        colours.SetForeground(AnyColour(context));
        colours.SetBackground(AnyColour(context));
        colours.SetTrim(AnyColour(context));

        // Place and kind are drawn before the loop so that all languages name the same
        // competition. "Ashford" with "Cup" gives "Ashford Cup", the short name "Ashford" and the
        // code "ASH".
        const wxString place = worldnames::PlaceName(context);
        const wxString kind = kKinds[context.Between(0, 4)];
        for (size_t i = 0; i < competition->GetLanguageCount(); ++i) {
            CompetitionLang* entry = competition->GetLanguageAt(i);
            entry->SetName(worldnames::InLanguage(place + " " + kind, i));
            entry->SetShortName(worldnames::InLanguage(place, i));
            entry->SetThreeLetterName(place.Left(3).Upper());
        }
    }
    return true;
}
