/*
 * Shows the three kits of a container as slots, each made of two table entries with opposite
 * visibility: the kit editor and an Add button. The slot index and the setter are template
 * arguments, so the lambdas capture nothing. The Add buttons share one function that knows no
 * slot; the enabling rule is what makes the new kit land in the slot whose button was pressed.
 */
#include "panels/teams/TeamContainerKitPanel.h"

#include "core/ColourPair.h"
#include "panels/binding/Fields.h"

#include <cstddef>

namespace {

bool AddKit(TeamContainer& container)
{
    // The count before and after tells whether a kit was really added: if it stays at 3, the
    // answer is false and nothing has changed.
    const size_t before = container.GetKitCount();
    container.AddDefaultColourPair();
    return container.GetKitCount() != before;
}

// One kit slot: its editor while the container has the kit, else its Add
// button, enabled once the kit before it exists.
template <size_t Index, void (TeamContainer::*Set)(const ColourPair&)>
void AddSlot(FieldTable<TeamContainer>& table, const char* editor, const char* addButton)
{
    using F = Fields<TeamContainer>;
    table.push_back(F::Kit(
        editor, [](const TeamContainer& container) { return container.GetKit(Index); }, Set,
        [](TeamContainer& container) { container.RemoveColourPairAt(Index); })
                        .ShownWhen([](const TeamContainer& container) { return container.HasKit(Index); }));
    table.push_back(F::Button(addButton, &AddKit)
                        .ShownWhen([](const TeamContainer& container) { return !container.HasKit(Index); })
                        .EnabledWhen([](const TeamContainer& container) {
                            // Slot 0 stops at the first test, so Index - 1 never wraps below zero.
                            // With one kit, slot 1 can be added, as HasKit(0) is true, but slot 2
                            // cannot.
                            return Index == 0 || container.HasKit(Index - 1);
                        }));
}

FieldTable<TeamContainer> KitFields()
{
    FieldTable<TeamContainer> table = { Fields<TeamContainer>::Window("KitTab") };
    AddSlot<0, &TeamContainer::SetHomeKit>(table, "HomeKit", "HomeKitAdd");
    AddSlot<1, &TeamContainer::SetAwayKit>(table, "AwayKit", "AwayKitAdd");
    AddSlot<2, &TeamContainer::SetThirdKit>(table, "ThirdKit", "ThirdKitAdd");
    return table;
}

} // namespace

TeamContainerKitPanel::TeamContainerKitPanel(wxWindow* parent, int recordType)
    : TeamContainerPanel(parent, "TeamContainerKitPanel", recordType, vex::Section::kKitsAndColours, KitFields())
{
}
