#include "editor/controls/RecordListPanel.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/SearchPanel.h"
#include "filters/SearchData.h"
#include "gui/ControlFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

class SearchOwnersTest : public ControlFixture
{
};

} // namespace

// A control whose result list shows a search the control holds lets go of
// it before the search goes: a list that outlives its owner shows nothing
// instead of a freed search.
TEST_F(SearchOwnersTest, AListThatOutlivesItsOwnerShowsNoSearch)
{
    struct Case
    {
        const char* name;
        std::function<std::pair<wxWindow*, DBRecordListCtrl*>(wxWindow*)> make;
    };
    const Case cases[] = {
        { "RecordListPanel", [](wxWindow* parent) {
             auto* owner = new RecordListPanel(parent, wxID_ANY);
             return std::make_pair<wxWindow*, DBRecordListCtrl*>(owner, owner->GetList());
         } },
        { "SearchPanel", [](wxWindow* parent) {
             auto* owner = new SearchPanel;
             owner->Create(parent);
             owner->SetSearchData(SearchData());
             return std::make_pair<wxWindow*, DBRecordListCtrl*>(owner, owner->GetResultList());
         } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [owner, list] = c.make(m_panel);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->GetSearchData(), nullptr);
        list->Reparent(m_panel);
        owner->Destroy();
        EXPECT_EQ(list->GetSearchData(), nullptr);
        EXPECT_EQ(list->GetItemCount(), 0);
        list->Destroy();
    }
}
