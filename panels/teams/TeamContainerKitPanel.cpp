#include "panels/teams/TeamContainerKitPanel.h"

#include "core/ColourPair.h"
#include "panels/binding/Fields.h"

#include <cstddef>

namespace {

using C = TeamContainer;

bool AddKit(C& container)
{
    const size_t before = container.GetKitCount();
    container.AddDefaultColourPair();
    return container.GetKitCount() != before;
}

// One kit slot: its editor while the container has the kit, else its Add
// button, enabled once the kit before it exists.
template <size_t Index, void (C::*Set)(const ColourPair&)>
void AddSlot(FieldTable<C>& table, const char* editor, const char* addButton)
{
    using F = Fields<C>;
    table.push_back(F::Kit(
        editor, [](const C& container) { return container.GetKit(Index); }, Set,
        [](C& container) { container.RemoveColourPairAt(Index); })
                        .ShownWhen([](const C& container) { return container.HasKit(Index); }));
    table.push_back(F::Button(addButton, &AddKit)
                        .ShownWhen([](const C& container) { return !container.HasKit(Index); })
                        .EnabledWhen([](const C& container) { return Index == 0 || container.HasKit(Index - 1); }));
}

FieldTable<TeamContainer> KitFields()
{
    FieldTable<C> table = { Fields<C>::Window("KitTab") };
    AddSlot<0, &C::SetHomeKit>(table, "HomeKit", "HomeKitAdd");
    AddSlot<1, &C::SetAwayKit>(table, "AwayKit", "AwayKitAdd");
    AddSlot<2, &C::SetThirdKit>(table, "ThirdKit", "ThirdKitAdd");
    return table;
}

} // namespace

TeamContainerKitPanel::TeamContainerKitPanel(wxWindow* parent, int recordType)
    : TeamContainerPanel(parent, "TeamContainerKitPanel", recordType, vex::Section::kKitsAndColours, KitFields())
{
}
