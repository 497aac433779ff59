#include "editor/base/DialogPlacement.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace {
// start, moved so that length fits inside [low, low + room) where it can;
// a dialog larger than the room keeps its top or left edge in view.
int KeepInside(int start, int length, int low, int room)
{
    return std::max(low, std::min(start, low + room - length));
}
}

void CentreOnOwnerWindow(wxTopLevelWindow& dialog, wxWindow* over)
{
    if (over == nullptr)
        over = dialog.GetParent();
    const wxWindow* owner = over != nullptr ? wxGetTopLevelParent(over) : nullptr;
    if (owner == nullptr || owner == &dialog || !owner->IsShown()) {
        dialog.Centre(wxBOTH | wxCENTRE_ON_SCREEN);
        return;
    }
    const wxRect ownerRect = owner->GetScreenRect();
    const int index = wxDisplay::GetFromWindow(owner);
    const wxRect area = wxDisplay(index != wxNOT_FOUND ? static_cast<unsigned>(index) : 0u).GetClientArea();
    const wxSize size = dialog.GetSize();
    const int x = ownerRect.x + (ownerRect.width - size.x) / 2;
    const int y = ownerRect.y + (ownerRect.height - size.y) / 2;
    dialog.Move(KeepInside(x, size.x, area.x, area.width), KeepInside(y, size.y, area.y, area.height));
}
