#include "editor/base/DialogPlacement.h"

#include "editor/base/ScreenRoom.h"

#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {
// How often a shown dialog is put back where it was asked before what the
// window manager chose is left alone: a manager that places dialogs its own
// way would otherwise be fought for ever.
constexpr int kMostReplacements = 4;

// start, moved so that length fits inside [low, low + room) where it can;
// a dialog larger than the room keeps its top or left edge in view.
int KeepInside(int start, int length, int low, int room)
{
    return std::max(low, std::min(start, low + room - length));
}

// Where the dialog goes at its present size (its frame counted once the
// window manager told it); nothing when it has no shown window to sit on.
std::optional<wxPoint> SpotOver(const wxTopLevelWindow& dialog, wxWindow* over)
{
    if (over == nullptr)
        over = dialog.GetParent();
    const wxWindow* owner = over != nullptr ? wxGetTopLevelParent(over) : nullptr;
    if (owner == nullptr || owner == &dialog || !owner->IsShown())
        return std::nullopt;
    const wxRect ownerRect = owner->GetScreenRect();
    const wxRect area = WorkAreaFor(owner);
    const wxSize size = dialog.GetSize();
    const int x = ownerRect.x + (ownerRect.width - size.x) / 2;
    const int y = ownerRect.y + (ownerRect.height - size.y) / 2;
    return wxPoint(KeepInside(x, size.x, area.x, area.width), KeepInside(y, size.y, area.y, area.height));
}

// A placement asked for a dialog, kept until the dialog is on screen where
// it was asked. Two things move it after the asking: the toolkit may size
// the dialog again as it shows it (to its least size), and a window manager
// adds its frame and may put the window elsewhere as it maps it, which the
// toolkit reports as a move of its own.
struct Placement
{
    wxWeakRef<wxWindow> over;
    // The dialog is watched from its showing until a move the toolkit
    // reported finds it where it was asked.
    bool watching = false;
    bool moving = false;
    // A move back waits for the toolkit to finish the event at hand.
    bool settling = false;
    int replacementsLeft = kMostReplacements;
};

// Each placed dialog's, until it is destroyed (a map keeps its entries
// where they are).
std::map<const wxTopLevelWindow*, Placement>& Placements()
{
    static std::map<const wxTopLevelWindow*, Placement> placements;
    return placements;
}

void Place(wxTopLevelWindow& dialog, Placement& placement)
{
    const std::optional<wxPoint> spot = SpotOver(dialog, placement.over.get());
    placement.moving = true;
    if (spot)
        dialog.Move(*spot);
    else
        dialog.Centre(wxBOTH | wxCENTRE_ON_SCREEN);
    placement.moving = false;
}

// Whether the shown dialog waits to be put back where it was asked;
// reported is whether the toolkit told where the window is (a move it
// reported, not one asked here).
bool IsOffItsSpot(wxTopLevelWindow& dialog, Placement& placement, bool reported)
{
    if (!placement.watching || placement.moving || !dialog.IsShown())
        return false;
    // Smaller than its least size, the window is still being sized as it
    // is shown: a move asked now would carry that size with it.
    const wxSize least = dialog.GetEffectiveMinSize();
    const wxSize size = dialog.GetSize();
    if (size.x < least.x || size.y < least.y)
        return false;
    const std::optional<wxPoint> spot = SpotOver(dialog, placement.over.get());
    if (!spot || dialog.GetPosition() == *spot) {
        if (reported || !spot)
            placement.watching = false;
        return false;
    }
    if (placement.replacementsLeft <= 0) {
        placement.watching = false;
        return false;
    }
    return true;
}

// The move is asked once the toolkit has finished with the event that
// reported the window elsewhere.
void Settle(wxTopLevelWindow& dialog, Placement& placement, bool reported)
{
    if (placement.settling || !IsOffItsSpot(dialog, placement, reported))
        return;
    placement.settling = true;
    wxTopLevelWindow* const window = &dialog;
    dialog.CallAfter([window] {
        const auto found = Placements().find(window);
        if (found == Placements().end())
            return;
        Placement& kept = found->second;
        kept.settling = false;
        if (!IsOffItsSpot(*window, kept, false))
            return;
        --kept.replacementsLeft;
        Place(*window, kept);
    });
}

Placement& PlacementOf(wxTopLevelWindow& dialog)
{
    const auto [entry, added] = Placements().try_emplace(&dialog);
    if (!added)
        return entry->second;
    wxTopLevelWindow* const window = &dialog;
    Placement* const kept = &entry->second;
    dialog.Bind(wxEVT_SHOW, [window, kept](wxShowEvent& event) {
        event.Skip();
        kept->watching = event.IsShown();
        kept->replacementsLeft = kMostReplacements;
        // After what the showing itself does to the dialog's size.
        if (event.IsShown())
            Settle(*window, *kept, false);
    });
    dialog.Bind(wxEVT_SIZE, [window, kept](wxSizeEvent& event) {
        event.Skip();
        Settle(*window, *kept, false);
    });
    dialog.Bind(wxEVT_MOVE, [window, kept](wxMoveEvent& event) {
        event.Skip();
        Settle(*window, *kept, true);
    });
    dialog.Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == window)
            Placements().erase(window);
    });
    return *kept;
}
} // namespace

void CentreOnOwnerWindow(wxTopLevelWindow& dialog, wxWindow* over)
{
    Placement& placement = PlacementOf(dialog);
    placement.over = over;
    Place(dialog, placement);
}
