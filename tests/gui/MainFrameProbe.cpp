/*
 * Turns a main window's state into sets and strings that a test can compare, and sends it menu
 * commands without opening a menu. Menu items are looked up by their XRC names, while the recent
 * items and the sections tree are read from the controls that the frame hands out.
 */
#include "gui/MainFrameProbe.h"

#include "editor/frame/DBRecordListBox.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/SectionsTreeCtrl.h"

#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

namespace {
const char* const kMenuItems[] = { "LoadDatabaseMenuItem", "SaveDatabaseMenuItem", "SaveDatabaseAsMenuItem",
    "OptionsMenuItem", "ExitMenuItem", "SearchMenuItem", "EditSubMenu", "CreatePersonMenuItem",
    "CreateRetiredPersonMenuItem", "CreateClubMenuItem", "CreateCityMenuItem", "CreateStadiumMenuItem",
    "CreateWeatherMenuItem", "CreateInjuryMenuItem", "CreateMediaSourceMenuItem", "CreateAwardMenuItem",
    "DeleteItemMenuItem", "AddReserveTeamMenuItem", "DeleteReserveTeamMenuItem", "HelpMenuItem",
    "AboutMenuItem" };
}

std::set<std::string> EnabledMenuItems(MainFrame& frame)
{
    // Run before the items are read, so that IsEnabled reflects the frame's present state.
    frame.DoMenuUpdates();
    std::set<std::string> enabled;
    for (const char* name : kMenuItems) {
        const wxMenuItem* item = frame.GetMenuBar()->FindItem(XRCID(name));
        // An item the menu bar lacks enters the set as "missing ExitMenuItem", say, so a
        // comparison shows it instead of taking it for a disabled one.
        if (item == nullptr)
            enabled.insert(std::string("missing ") + name);
        else if (item->IsEnabled())
            enabled.insert(name);
    }
    return enabled;
}

std::vector<wxString> RecentItemLines(const MainFrame& frame)
{
    std::vector<wxString> lines;
    const DBRecordListBox* box = frame.GetRecentItems();
    for (unsigned int i = 0; i < box->GetCount(); ++i)
        lines.push_back(box->GetString(i) + (box->IsSelected(static_cast<int>(i)) ? wxS("*") : wxS("")));
    return lines;
}

wxString SelectedSection(const MainFrame& frame)
{
    const wxTreeItemId item = frame.GetSectionsTree()->GetSelection();
    return item.IsOk() ? frame.GetSectionsTree()->GetItemText(item) : wxString();
}

void SendMenuCommand(MainFrame& frame, const char* item)
{
    wxCommandEvent event(wxEVT_MENU, XRCID(item));
    event.SetEventObject(&frame);
    // ProcessEvent runs the handler at once and does not queue the event: the command has been
    // handled when this returns.
    frame.GetEventHandler()->ProcessEvent(event);
}
