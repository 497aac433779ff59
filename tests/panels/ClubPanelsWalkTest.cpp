#include "panels/ClubPanelFixture.h"

#include "core/Database.h"
#include "core/FourCC.h"
#include "core/SectionCodes.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "gui/GuiTestHelpers.h"
#include "world/Club.h"
#include "world/ClubTable.h"

#include <wx/uiaction.h>

#include <set>

namespace {

// The club sections these panels serve, with the names of their pictures.
const struct
{
    uint32_t section;
    const char* picture;
} kSections[] = {
    { vex::Section::kClubDetails, "ClubDetailsPanel" },
};

class ClubPanelsWalkTest : public ClubPanelFixture
{
protected:
    void TearDown() override
    {
        RecordPanelCache::Get().Clear();
        ClubPanelFixture::TearDown();
    }

    // Presses Tab until the focus comes back where it started; answers how
    // many windows had it.
    static size_t TabThroughEverything()
    {
        std::set<wxWindow*> visited;
        wxWindow* first = nullptr;
        wxUIActionSimulator keyboard;
        for (int press = 0; press < 300; ++press) {
            keyboard.Char(WXK_TAB);
            FlushEvents();
            wxWindow* focus = wxWindow::FindFocus();
            if (focus == first)
                break;
            if (first == nullptr)
                first = focus;
            visited.insert(focus);
        }
        return visited.size();
    }
};

} // namespace

// The main window shows every club of the built database in each of these
// sections, and the focus goes through every control of each panel; no
// club changes and the database stays unmodified.
TEST_F(ClubPanelsWalkTest, ShowingEveryClubInEverySectionChangesNothing)
{
    RecordPanelCache::Get().Clear();
    m_frame->Hide();
    auto* frame = new MainFrame;
    frame->SetSize(0, 0, 1280, 800);
    frame->Show();
    Database* db = Database::Get();
    db->SetModified(false);
    const std::vector<DatabaseRecord*> clubs = RecordsOf(db->GetClubTable());
    ASSERT_GE(clubs.size(), 2u);
    for (const auto& shown : kSections) {
        SCOPED_TRACE(shown.picture);
        for (DatabaseRecord* club : clubs) {
            frame->ShowRecord(club, shown.section);
            FlushEvents();
        }
        DatabaseRecordPanel* panel = frame->GetSectionPanel()->GetCurrentPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetPanelId(), shown.section);
        Club* pictured = Clubs().front();
        frame->ShowRecord(pictured, shown.section);
        FlushEvents();
        panel->SetFocus();
        EXPECT_GT(TabThroughEverything(), 3u);
        TakeScreenshotIfAsked(shown.picture);
        frame->ShowRecord(clubs.back(), shown.section);
        FlushEvents();
        EXPECT_FALSE(db->IsModified());
    }
    frame->Destroy();
}
