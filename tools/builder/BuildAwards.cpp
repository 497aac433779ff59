/*
 * Fills the database with random awards. Each is created, tied to a continent and perhaps a nation
 * and a competition, given reputations and colours, passed through SetRules and then named in
 * every language it has entries for. The tables it draws from should be filled beforehand, because
 * an empty one leaves the link null.
 */
#include "tools/builder/BuildContext.h"
#include "tools/builder/BuildSteps.h"
#include "tools/builder/WorldNames.h"

#include "core/Colour.h"
#include "database/Database.h"
#include "world/Award.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/NationTable.h"

#include <iterator>

namespace {

// Draws one record at random; an empty table gives null and no random number is drawn.
template <class Table> typename Table::RecordType* AnyOf(BuildContext& context, const Table& table)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    return count > 0 ? table.GetAt(context.Between(0, count - 1)) : nullptr;
}

const char* const kTitles[] = {"Player of the Year", "Golden Boot", "Young Player", "Manager of the Month",
                               "Fair Play Trophy", "Goal of the Season"};
// The types have gaps, 2 and 6 for instance, so a random index into this list is drawn rather than
// a number from a range.
const int8_t kAwardTypes[] = {-1, 0, 1, 3, 4, 5, 14, 15, 16, 17, 19, 20, 21, 22, 24, 30, 31, 32, 33, 37, 38, 39,
                              41, 42, 43};
const uint16_t kPositions[] = {0, 1, 2, 12, 30, 96, 128, 16256, 14336, 6144, 16384};

// The rules, set as the rules page sets them: the setters with side
// effects last, so that they clear what stops applying.
void SetRules(BuildContext& context, Award& award)
{
    award.SetAwardType(kAwardTypes[context.Between(0, static_cast<int32_t>(std::size(kAwardTypes)) - 1)]);
    award.SetRunBy(static_cast<int8_t>(context.Between(0, 3)));
    award.SetBased(static_cast<int8_t>(context.Between(0, 8)));
    award.SetStatsScope(static_cast<int8_t>(context.Between(0, 7)));
    award.SetAllowPreviousWinner(static_cast<int8_t>(context.Between(0, 3)));
    award.SetMinimumPercentageOfGamesPlayed(static_cast<int8_t>(context.Between(0, 100)));
    // The age ranges don't overlap, 0 to 18 and 19 to 40, so the minimum always stays below the
    // maximum.
    award.SetMinimumAge(static_cast<int8_t>(context.Between(0, 18)));
    award.SetMaximumAge(static_cast<int8_t>(context.Between(19, 40)));
    award.SetPosition(kPositions[context.Between(0, static_cast<int32_t>(std::size(kPositions)) - 1)]);
    award.SetSideRule(static_cast<int8_t>(context.Between(0, 4)));
    award.SetFormation(static_cast<uint8_t>(context.Between(0, 30)));
    award.SetUseSubsForTeamAward(context.Chance(50));
    award.SetVotingFormat(static_cast<int8_t>(context.Between(0, 2)));
    award.SetCanVoteForOwnPlayer(context.Chance(50));
    award.SetAwardDate(ShortDate(static_cast<int16_t>(context.Between(0, 364)), 2008));
    // Set any earlier, these could clear a value that a later setter would then fill in again,
    // leaving a rule that no longer applies.
    award.SetRecipientType(static_cast<int8_t>(context.Between(0, 8)));
    award.SetVoting(static_cast<int8_t>(context.Between(0, 8)));
    award.SetDateRule(static_cast<int8_t>(context.Between(0, 8)));
}

} // namespace

// Awards of the world, the continents, the nations and the competitions,
// named in every language, with their rules. Past winners come once the
// people exist.
bool BuildAwards(BuildContext& context)
{
    Database& database = context.GetDatabase();
    const int32_t count = context.Scaled(500, 4);
    for (int32_t n = 0; n < count; ++n) {
        // A failed creation ends the step with false; awards made before it stay in the database.
        Award* award = database.CreateAward();
        if (award == nullptr)
            return false;
        // The first names every record an award can name.
        award->SetContinent(AnyOf(context, *database.GetContinentTable()));
        // For the first award the chance isn't drawn at all, so it gets a nation and a competition
        // whenever those tables have records.
        if (n == 0 || context.Chance(60))
            award->SetNation(AnyOf(context, *database.GetNationTable()));
        if (n == 0 || context.Chance(40))
            award->SetCompetition(AnyOf(context, *database.GetCompetitionTable()));
        award->SetReputation(static_cast<uint16_t>(context.Between(0, 10000)));
        award->SetNationalReputation(static_cast<uint16_t>(context.Between(0, 10000)));
        award->SetWinnerHomeReputation(static_cast<uint8_t>(context.Between(0, 255)));
        award->SetWinnerWorldReputation(static_cast<uint8_t>(context.Between(0, 255)));
        // Colours are drawn from the 15-bit range, up to 0x7FFF, though the parameter is a 16-bit
        // value.
        award->GetColours().SetForeground(Colour(static_cast<uint16_t>(context.Between(0, 0x7FFF))));
        award->GetColours().SetBackground(Colour(static_cast<uint16_t>(context.Between(0, 0x7FFF))));
        SetRules(context, *award);

        // Place and title are drawn once, outside the loop, so all languages of an award carry the
        // same name. Only the index passed to InLanguage differs.
        const wxString place = worldnames::PlaceName(context);
        const wxString title = kTitles[context.Between(0, static_cast<int32_t>(std::size(kTitles)) - 1)];
        for (size_t i = 0; i < award->GetLanguageCount(); ++i) {
            AwardLang* entry = award->GetLanguageAt(i);
            entry->SetName(worldnames::InLanguage(place + " " + title, i));
            // The short name is the title without the place.
            entry->SetShortName(worldnames::InLanguage(title, i));
        }
    }
    return true;
}
