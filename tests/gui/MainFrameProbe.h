#ifndef VEX_TESTS_GUI_MAINFRAMEPROBE_H
#define VEX_TESTS_GUI_MAINFRAMEPROBE_H

#include <wx/string.h>

#include <set>
#include <string>
#include <vector>

class MainFrame;

// Reading a main window back as a user sees it.

// The XRC names of the menu items that the update-UI rules leave enabled,
// after running them.
std::set<std::string> EnabledMenuItems(MainFrame& frame);

// The lines of the recent items, the selected one marked with a star.
std::vector<wxString> RecentItemLines(const MainFrame& frame);

// The text of the selected item of the sections tree; empty when none.
wxString SelectedSection(const MainFrame& frame);

// Sends a menu command of the item with this XRC name to the frame.
void SendMenuCommand(MainFrame& frame, const char* item);

#endif
