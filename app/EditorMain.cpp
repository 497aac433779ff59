// The program's entry: the toolkit creates the EditorApplication and runs
// it. The program builds record panels ahead while idle, and ends as soon
// as the user's files are settled at exit.
#include "app/EditorApplication.h"
#include "editor/frame/RecordPanelCache.h"

#include <wx/init.h>

wxIMPLEMENT_APP_NO_MAIN(EditorApplication);

int main(int argc, char** argv)
{
    wxDISABLE_DEBUG_SUPPORT();
    EditorApplication::EndProcessAtExit();
    RecordPanelCache::Get().SetBuildsAhead(true);
    return wxEntry(argc, argv);
}
