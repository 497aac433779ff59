#include "panels/nations/NationFriendliesPanel.h"

#include "core/SectionCodes.h"
#include "panels/binding/Fields.h"
#include "panels/binding/ListDetail.h"
#include "panels/binding/SeenFrom.h"
#include "world/InternationalFriendly.h"
#include "world/InternationalFriendlyTable.h"
#include "world/NationTable.h"
#include "world/StadiumTable.h"

namespace {

// A friendly as seen from the nation shown: both nations list it, and the
// opponent and the home side are relative to the nation.
using Seen = SeenFrom<Nation, InternationalFriendly>;
using FriendlyList = ListDetail<Nation, InternationalFriendly, Seen>;

FieldTable<Seen> FriendlyFields()
{
    using F = Fields<Seen>;
    return {
        F::Picker("Opposition", &Database::GetNationTable,
            [](const Seen& seen) { return seen.entry->GetOpponent(seen.record); },
            [](Seen& seen, Nation* opponent) { seen.entry->SetOpponent(seen.record, opponent); }),
        F::Check("AtHome", [](const Seen& seen) { return seen.entry->IsAtHome(seen.record); },
            [](Seen& seen, bool atHome) { seen.entry->SetAtHome(seen.record, atHome); }),
        F::Date("Date", [](const Seen& seen) { return seen.entry->GetDate(); },
            [](Seen& seen, const ShortDate& date) { seen.entry->SetDate(date); }),
        F::Picker("Stadium", &Database::GetStadiumTable, [](const Seen& seen) { return seen.entry->GetStadium(); },
            [](Seen& seen, Stadium* stadium) { seen.entry->SetStadium(stadium); }),
    };
}

FriendlyList::Operations FriendlyOperations()
{
    FriendlyList::Operations operations;
    operations.list = [](Nation& nation, PropertiedArray& entries) { nation.GetFriendlies(entries); };
    operations.add = [](Nation& nation) { return nation.AddFriendly(); };
    // The friendly table owns the friendly: it leaves both nations' lists.
    operations.remove = [](Nation&, InternationalFriendly* friendly) {
        Database::Get()->GetInternationalFriendlyTable()->DeleteFriendly(friendly);
    };
    operations.recordOf = [](Seen& seen) -> DatabaseRecord* { return seen.entry->GetOpponent(seen.record); };
    return operations;
}

} // namespace

// Every change fills the list again, whose columns show the friendlies as
// seen from the nation.
NationFriendliesPanel::NationFriendliesPanel(wxWindow* parent)
    : NationPanel(parent, "NationFriendliesPanel", vex::Section::kNationFriendlies, {})
{
    AddPart(std::make_unique<FriendlyList>(FriendlyFields(), FriendlyOperations(),
        ListDetailForm().Names("Friendlies", "AddFriendly", "DeleteFriendly").RefillAfterChange()));
}
