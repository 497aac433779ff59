#include "panels/clubs/ClubAffiliationsPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/ListDetail.h"
#include "panels/binding/SeenFrom.h"
#include "world/ClubLink.h"
#include "world/ClubLinkTable.h"
#include "world/ClubTable.h"

namespace {

// A link as seen from the club shown: the same link is in both clubs' lists.
using Seen = SeenFrom<Club, ClubLink>;
using AffiliationList = ListDetail<Club, ClubLink, Seen>;

// A flag of the link, the same from either end.
template <class Get, class Set> Field<Seen> Flag(const char* name, Get get, Set set)
{
    return Fields<Seen>::Check(
        name, [get](const Seen& seen) { return std::invoke(get, *seen.entry); },
        [set](Seen& seen, bool on) { std::invoke(set, *seen.entry, on); });
}

FieldTable<Seen> LinkFields()
{
    using F = Fields<Seen>;
    return {
        F::Picker(
            "AffiliatedClub", &Database::GetClubTable,
            [](const Seen& seen) { return seen.entry->GetOtherClub(seen.record); },
            [](Seen& seen, Club* club) { seen.entry->SetOtherClub(seen.record, club); }),
        F::Check(
            "IsMainClub", [](const Seen& seen) { return seen.entry->IsMainClub(seen.record); },
            [](Seen& seen, bool main) { seen.entry->SetMainClub(seen.record, main); }),
        F::Date(
            "StartDate", [](const Seen& seen) { return seen.entry->GetStartDate(); },
            [](Seen& seen, const ShortDate& date) { seen.entry->SetStartDate(date); }),
        Flag("MoveFreely", &ClubLink::GetMoveFreely, &ClubLink::SetMoveFreely),
        Flag("GoOnLoan", &ClubLink::GetGoOnLoan, &ClubLink::SetGoOnLoan),
        Flag("FirstOption", &ClubLink::GetFirstOption, &ClubLink::SetFirstOption),
        Flag("PlayFriendlies", &ClubLink::GetPlayFriendlies, &ClubLink::SetPlayFriendlies),
        Flag("SameBoard", &ClubLink::GetSameBoard, &ClubLink::SetSameBoard),
        Flag("FinancialHelp", &ClubLink::GetFinancialHelp, &ClubLink::SetFinancialHelp),
    };
}

AffiliationList::Operations LinkOperations()
{
    AffiliationList::Operations operations;
    operations.list = [](Club& club, PropertiedArray& entries) { club.GetAffiliations(entries); };
    operations.add = [](Club& club) { return club.AddAffiliation(); };
    // The link table owns the link: it leaves both clubs' lists.
    operations.remove = [](Club&, ClubLink* link) { Database::Get()->GetClubLinkTable()->DeleteLink(link); };
    operations.recordOf = [](Seen& seen) { return seen.entry->GetOtherClub(seen.record); };
    return operations;
}

} // namespace

// A new link waits in the list to be selected, and every change fills the
// list again, whose columns show the links as seen from the club.
ClubAffiliationsPanel::ClubAffiliationsPanel(wxWindow* parent)
    : ClubPanel(parent, "ClubAffiliationsPanel", vex::Section::kClubAffiliatedClubs, {})
{
    AddPart(std::make_unique<AffiliationList>(LinkFields(), LinkOperations(),
        ListDetailForm()
            .Names("Affiliations", "AddAffiliation", "DeleteAffiliation")
            .RefillAfterChange()
            .AddLeavesSelection()));
}
