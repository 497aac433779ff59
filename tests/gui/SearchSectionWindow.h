#ifndef VEX_TESTS_GUI_SEARCHSECTIONWINDOW_H
#define VEX_TESTS_GUI_SEARCHSECTIONWINDOW_H

#include <string>

class MainFrame;

// Loads the folder afresh as the editor's one Database (every language and
// both histories), empties the caches of column lists and record panels, and
// opens the main window over it in the search section. Null when the folder
// did not load. The editor's resources must be loaded.
MainFrame* OpenSearchSectionOver(const std::string& folder);

// Closes every window, empties the record panel cache and forgets the
// Database that OpenSearchSectionOver loaded.
void CloseSearchSection();

#endif
