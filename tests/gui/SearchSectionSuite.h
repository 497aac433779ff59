#ifndef VEX_TESTS_GUI_SEARCHSECTIONSUITE_H
#define VEX_TESTS_GUI_SEARCHSECTIONSUITE_H

#include "editor/frame/MainFrame.h"
#include "editor/frame/SectionPanel.h"
#include "editor/search/SearchFilterEditor.h"
#include "editor/search/SearchPanel.h"
#include "editor/search/SearchRecordPanel.h"
#include "filters/SearchRecord.h"
#include "gui/EditorDataFixture.h"
#include "gui/SearchSectionWindow.h"
#include "support/BuiltFolder.h"

#include <gtest/gtest.h>

#include <cstdint>

// The main window over a built database, loaded afresh for each test, in
// its search section. The start-up registers the filter dialogs; these
// suites play the filter editor themselves, or have none.
template <int32_t People, uint32_t Seed>
class SearchSectionSuite : public BuiltFolderSuite<People, Seed, EditorDataFixture>
{
protected:
    using Folder = BuiltFolderSuite<People, Seed, EditorDataFixture>;

    void SetUp() override
    {
        EditorDataFixture::SetUp();
        ASSERT_TRUE(this->LoadResources());
        SearchFilterEditor::Set(nullptr);
        m_frame = OpenSearchSectionOver(Folder::s_folder->Path());
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        SearchFilterEditor::Set(nullptr);
        CloseSearchSection();
        EditorDataFixture::TearDown();
    }

    void ShowSection(uint32_t section) { m_frame->ShowRecord(&SearchRecord::Get(), section); }
    // The search section's panel; null when the window shows a record.
    SearchRecordPanel* Panel() const
    {
        return dynamic_cast<SearchRecordPanel*>(m_frame->GetSectionPanel()->GetCurrentPanel());
    }
    SearchPanel* Search() const { return Panel()->GetSearchPanel(); }
    DBRecordListCtrl* List() const { return Search()->GetResultList(); }

    MainFrame* m_frame = nullptr;
};

#endif
