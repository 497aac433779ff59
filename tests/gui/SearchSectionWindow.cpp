/*
 * Opens and closes the main window over a freshly loaded database. What outlives a window, the
 * caches, the search record and the one Database, is reset on both ways, so that a test does not
 * meet what an earlier one left.
 */
#include "gui/SearchSectionWindow.h"

#include "core/FourCC.h"
#include "database/Database.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/search/ColumnListCatalogue.h"
#include "filters/SearchRecord.h"
#include "gui/GuiTestHelpers.h"
#include "support/BuiltFolder.h"

MainFrame* OpenSearchSectionOver(const std::string& folder)
{
    ColumnListCatalogue::Get().Reset();
    RecordPanelCache::Get().Clear();
    Database::Destroy();
    Database* database = Database::Get();
    if (!LoadEverything(*database, folder))
        return nullptr;
    SearchRecord::Get().SetDatabase(database);
    SearchRecord::Get().SetCurrentSection(vex::kNullCode);
    auto* frame = new MainFrame;
    frame->Show();
    FlushEvents();
    return frame;
}

void CloseSearchSection()
{
    // The windows go before the Database, because their panels may still point to its records.
    DestroyTopLevelWindows();
    RecordPanelCache::Get().Clear();
    SearchRecord::Get().SetDatabase(nullptr);
    Database::Destroy();
}
