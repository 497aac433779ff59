/*
 * Lists a stadium's capacity changes and edits the selected one. The base gets an empty table,
 * because the controls belong to a single list part added in the constructor: ChangeFields binds
 * the selected change, and ChangeOperations tells the part how to list, add and remove changes on
 * the stadium.
 */
#include "panels/stadiums/StadiumCapacityChangesPanel.h"

#include "core/SectionCodes.h"
#include "panels/binding/Fields.h"
#include "panels/binding/ListDetail.h"
#include "world/StadiumChange.h"

namespace {

using ChangeList = ListDetail<Stadium, StadiumChange>;

FieldTable<StadiumChange> ChangeFields()
{
    using F = Fields<StadiumChange>;
    return {
        F::Spin("Capacity", &StadiumChange::GetCapacity, &StadiumChange::SetCapacity),
        F::Date("Date", &StadiumChange::GetChangeDate, &StadiumChange::SetChangeDate),
    };
}

ChangeList::Operations ChangeOperations()
{
    ChangeList::Operations operations;
    operations.list = ChangeList::Operations::ListedAsRecords(&Stadium::GetChanges);
    operations.add = [](Stadium& stadium) { return stadium.AddChange(); };
    // Removal is given the change itself, not a position, so the order on screen need not match
    // the stadium's own.
    operations.remove = [](Stadium& stadium, StadiumChange* change) { stadium.DeleteChange(change); };
    return operations;
}

} // namespace

StadiumCapacityChangesPanel::StadiumCapacityChangesPanel(wxWindow* parent)
    : StadiumPanel(parent, "StadiumCapacityChangesPanel", vex::Section::kStadiumCapacityChanges, {})
{
    AddPart(std::make_unique<ChangeList>(ChangeFields(), ChangeOperations(),
        ListDetailForm()
            .Names("ChangeList", "AddChange", "DeleteChange")
            .SortedBy("date")
            .RefillAfterChange()));
}
