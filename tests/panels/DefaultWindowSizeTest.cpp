#include "panels/PanelTestSupport.h"
#include "panels/RecordWalk.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "database/Database.h"
#include "editor/ListTestSupport.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "gui/GuiTestHelpers.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/control.h>
#include <wx/listctrl.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>

#include <functional>
#include <set>
#include <vector>

namespace {

// A database of every kind and every person type.
class DefaultWindowSizeTest : public LoadedControlFixture<60, 4301>
{
protected:
    void SetUp() override
    {
        LoadedControlFixture::SetUp();
        RecordPanelCache::Get().Clear();
    }
    void TearDown() override
    {
        if (m_main != nullptr)
            m_main->Destroy();
        FlushEvents();
        RecordPanelCache::Get().Clear();
        LoadedControlFixture::TearDown();
    }

    MainFrame* m_main = nullptr;
};

wxString Describe(const wxWindow* window)
{
    return wxString(window->GetClassInfo()->GetClassName()) + wxS(" \"") + window->GetName() + wxS("\"");
}

// The shown windows below window, each before its children; hidden ones
// (the other pages of a notebook) and top-level ones are left out with
// everything below them.
void CollectShown(wxWindow* window, std::vector<wxWindow*>& shown)
{
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        shown.push_back(child);
        CollectShown(child, shown);
    }
}

// What keeps a shown window from the user's eyes whatever they scroll, or
// empty: a part of it outside its parent's client area where the parent
// does not scroll, or outside the parent's scrolled area where it does.
wxString Unreachable(const wxWindow* window)
{
    const wxWindow* parent = window->GetParent();
    // The parts of a control (a list's header) are the control's own.
    if (parent->IsKindOf(wxCLASSINFO(wxControl)) && !parent->IsKindOf(wxCLASSINFO(wxStaticBox)))
        return wxString();
    wxRect rect = window->GetRect();
    wxSize room = parent->GetClientSize();
    if (parent->IsKindOf(wxCLASSINFO(wxBookCtrlBase))) {
        // The toolkit places a page beside the tabs: it must fit the book.
        rect.SetPosition(wxPoint());
        room = parent->GetSize();
    } else if (const auto* scrolled = dynamic_cast<const wxScrollHelper*>(parent)) {
        rect.SetPosition(scrolled->CalcUnscrolledPosition(rect.GetPosition()));
        room = parent->GetVirtualSize();
    }
    if (!wxRect(room).Contains(rect))
        return wxString::Format("%s at (%d,%d) %dx%d outside its parent %s's %dx%d", Describe(window), rect.x,
            rect.y, rect.width, rect.height, Describe(parent), room.x, room.y);
    return wxString();
}

// Looks at the panel as shown, then at every other page of each of its
// notebooks in turn (the other notebooks on their first page), with the
// shown windows of each view and a name for its picture.
void LookAtEveryPage(wxWindow* panel, const std::function<void(const std::vector<wxWindow*>&, const wxString&)>& look)
{
    const wxString name = panel->GetClassInfo()->GetClassName();
    std::vector<wxWindow*> all;
    CollectShown(panel, all);
    look(all, name);
    std::vector<wxBookCtrlBase*> books;
    for (wxWindow* window : all)
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(window))
            books.push_back(book);
    for (wxBookCtrlBase* book : books) {
        const int first = book->GetSelection();
        for (size_t page = 0; page < book->GetPageCount(); ++page) {
            if (static_cast<int>(page) == first)
                continue;
            book->ChangeSelection(page);
            panel->Update();
            std::vector<wxWindow*> view;
            CollectShown(panel, view);
            look(view, wxString::Format("%s-%s-%zu", name, book->GetName(), page));
        }
        book->ChangeSelection(static_cast<size_t>(first));
    }
}

} // namespace

// At the main window's first size every section panel of every kind, each
// notebook page of it included, holds every control where the user can
// see it or scroll to it, none cut by a parent that does not scroll; and
// every list column is as wide as its header needs.
TEST_F(DefaultWindowSizeTest, EveryControlOfEveryPanelCanBeReachedAtTheFirstWindowSize)
{
    Database* db = Database::Get();
    const std::vector<DatabaseRecord*> made = AddNewRecords(*db);
    m_main = new MainFrame;
    m_main->Show();
    FlushEvents();
    ASSERT_EQ(m_main->GetSize(), wxSize(900, 650));
    SectionPanel* area = m_main->GetSectionPanel();

    std::set<const DatabaseRecordPanel*> seen;
    size_t controls = 0;
    for (BaseDatabaseTable* table : db->GetRecordTables()) {
        for (DatabaseRecord* record : OnePerShape(table, made)) {
            if (record == nullptr)
                continue;
            for (uint32_t section : OwnSections(record)) {
                if (!HasPanel(record->GetRecordType(), section))
                    continue;
                SCOPED_TRACE(DescribeShown(record, section));
                m_main->ShowRecord(record, section);
                DatabaseRecordPanel* panel = area->GetCurrentPanel();
                ASSERT_NE(panel, nullptr);
                m_main->Update();
                wxTheApp->ProcessPendingEvents();
                const wxSize least = panel->GetBestSize();
                EXPECT_GE(panel->GetSize().x, least.x) << "the panel is squeezed";
                EXPECT_GE(panel->GetSize().y, least.y) << "the panel is squeezed";
                std::set<wxString> faults;
                const bool first = seen.insert(panel).second;
                LookAtEveryPage(panel, [&](const std::vector<wxWindow*>& view, const wxString& picture) {
                    if (first)
                        TakeWindowScreenshotIfAsked(wxS("first-size-") + picture, panel);
                    for (wxWindow* window : view) {
                        ++controls;
                        if (const wxString fault = Unreachable(window); !fault.empty())
                            faults.insert(fault);
                        if (auto* list = dynamic_cast<wxListCtrl*>(window))
                            for (const wxString& header : CutHeaders(list))
                                faults.insert(wxS("header cut: ") + header);
                    }
                });
                EXPECT_TRUE(Unreachable(panel).empty()) << Unreachable(panel);
                for (const wxString& fault : faults)
                    ADD_FAILURE() << fault;
            }
        }
    }
    EXPECT_FALSE(db->IsModified());
    RecordProperty("panels", static_cast<int>(seen.size()));
    RecordProperty("windows", static_cast<int>(controls));
}
