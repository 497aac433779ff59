#include "panels/competitions/CompetitionTeamsPanel.h"

#include "core/FourCC.h"
#include "editor/search/RecordSearchRunner.h"
#include "filters/DBRecordPropertyFilterRule.h"
#include "filters/DefaultFilter.h"
#include "filters/TeamTypeRule.h"
#include "panels/binding/SearchList.h"
#include "world/Team.h"
#include "world/TeamTable.h"

#include <memory>

namespace {

using Teams = SearchList<Competition>;

// Every team whose current division is the competition.
Filter DivisionFilter(Competition& competition)
{
    auto* rule = new DBRecordPropertyFilterRule(vex::FourCC("divi"), wxString(), nullptr, false);
    rule->SetRecord(&competition);
    return Filter(rule);
}

// The search the user picks the incoming team in: club teams only, from
// the teams' default filter on. It keeps what the user last confirmed for
// the panel's life.
std::shared_ptr<SearchData> MakeSwapSearch()
{
    auto search = std::make_shared<SearchData>();
    search->SetFixedFilter(Filter(new TeamTypeRule(Team::kStreamKind, true)));
    return search;
}

// Exchanges the outgoing team's division and club nation with those of a
// team the user picks. Answers whether anything changed: a team swapped
// with itself, or with one of the same division and nation, changes
// nothing.
bool SwapTeam(SearchData& swapSearch, wxWindow* owner, DatabaseRecord* selected)
{
    auto* outgoing = dynamic_cast<Team*>(selected);
    if (outgoing == nullptr)
        return false;
    BaseDatabaseTable* teams = Database::Get()->GetTeamTable();
    if (swapSearch.GetTable() != teams) {
        swapSearch.SetTable(teams);
        if (teams != nullptr)
            swapSearch.SetSearchFilter(vex::DefaultFilterOf(*teams));
    }
    SearchData search(swapSearch);
    if (!RunRecordSearch(owner, search))
        return false;
    swapSearch = search;
    auto* incoming = dynamic_cast<Team*>(search.GetSelectedRecord());
    if (incoming == nullptr)
        return false;
    Competition* division = outgoing->GetDivision();
    Nation* nation = outgoing->GetOwnerClubNation();
    const bool changes = division != incoming->GetDivision() || nation != incoming->GetOwnerClubNation();
    outgoing->SetDivision(incoming->GetDivision());
    incoming->SetDivision(division);
    outgoing->SetOwnerClubNation(incoming->GetOwnerClubNation());
    incoming->SetOwnerClubNation(nation);
    return changes;
}

} // namespace

CompetitionTeamsPanel::CompetitionTeamsPanel(wxWindow* parent)
    : CompetitionPanel(parent, "CompetitionTeamsPanel", vex::Section::kCompetitionTeams)
{
    std::shared_ptr<SearchData> swapSearch = MakeSwapSearch();
    Teams::Action swap { "SwapTeam", [swapSearch](wxWindow* owner, Competition&, DatabaseRecord* selected) {
                            return SwapTeam(*swapSearch, owner, selected);
                        } };
    AddPart(std::make_unique<Teams>("Teams", &Database::GetTeamTable, &DivisionFilter, std::vector<Teams::Action> { swap }));
}
