#ifndef VEX_PANELS_PLAYERRECORDGRIDS_H
#define VEX_PANELS_PLAYERRECORDGRIDS_H

#include "panels/binding/PanelPart.h"

#include <memory>

class ActualPerson;

// The two grids of the player data panel, each over the person while it
// has its player side: the starting injuries in "InjuriesScrolledWindow"
// ("AddInjury", "DeleteInjury", rows "InjurySelected%i") and the bans in
// "BansScrolledWindow" ("AddBan", "DeleteBan", rows "BanSelected%i").
std::unique_ptr<PanelPart<ActualPerson>> MakeStartingInjuryGrid();
std::unique_ptr<PanelPart<ActualPerson>> MakeBanGrid();

#endif
