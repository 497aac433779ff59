/*
 * Opens the real main window over the loaded test database and walks records through its sections,
 * handing each drawn panel to a callback. A test calls OpenMainWindow before ShowEverySection,
 * which uses m_main without checking it.
 */
#include "panels/MainWindowFixture.h"

#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "gui/GuiTestHelpers.h"
#include "gui/WindowOnScreen.h"
#include "panels/RecordWalk.h"

#include <wx/app.h>

void MainWindowFixture::SetUp()
{
    LoadedControlFixture::SetUp();
    RecordPanelCache::Get().Clear();
}

void MainWindowFixture::TearDown()
{
    // Null in a test that opened no window. wxWidgets deletes a destroyed top-level window late,
    // so events are flushed before the cache is emptied.
    if (m_main != nullptr)
        m_main->Destroy();
    FlushEvents();
    RecordPanelCache::Get().Clear();
    LoadedControlFixture::TearDown();
}

void MainWindowFixture::OpenMainWindow()
{
    m_main = new MainFrame;
    m_main->Show();
    ASSERT_TRUE(WaitUntilOnScreen(*m_main)) << "the main window was never shown";
}

void MainWindowFixture::ShowEverySection(const std::vector<DatabaseRecord*>& records, const Look& look)
{
    for (DatabaseRecord* record : records) {
        // A null record gets an empty section list and is passed over.
        for (uint32_t section : record != nullptr ? OwnSections(record) : std::vector<uint32_t>()) {
            if (!HasPanel(record->GetRecordType(), section))
                continue;
            SCOPED_TRACE(DescribeShown(record, section));
            m_main->ShowRecord(record, section);
            DatabaseRecordPanel* panel = m_main->GetSectionPanel()->GetCurrentPanel();
            ASSERT_NE(panel, nullptr);
            m_main->Update();
            wxTheApp->ProcessPendingEvents();
            look(record, section, panel);
            // A fatal assertion inside look returns from look alone, so the walk has to stop
            // itself here.
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}
