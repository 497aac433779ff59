#ifndef VEX_TESTS_PANELS_MAINWINDOWFIXTURE_H
#define VEX_TESTS_PANELS_MAINWINDOWFIXTURE_H

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/frame/MainFrame.h"
#include "gui/LoadedControlFixture.h"

#include <cstdint>
#include <functional>
#include <vector>

// The main window over a database of every kind and every person type,
// small enough to show in full under the sanitizers, with the panel cache
// empty before and after each test.
class MainWindowFixture : public LoadedControlFixture<60, 4301>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the main window, shown and drawn (under a window manager, in
    // its frame).
    void OpenMainWindow();

    using Look = std::function<void(DatabaseRecord*, uint32_t, DatabaseRecordPanel*)>;
    // Shows each record in every section of its own that has a panel, as a
    // user reaches it through the main window, and hands look the panel
    // once it is drawn.
    void ShowEverySection(const std::vector<DatabaseRecord*>& records, const Look& look);

    MainFrame* m_main = nullptr;
};

#endif
