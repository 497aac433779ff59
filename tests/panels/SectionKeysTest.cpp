#include "panels/PanelTestSupport.h"

#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/SectionPanel.h"
#include "editor/frame/SectionsTreeCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "gui/MainFrameProbe.h"
#include "gui/RealInput.h"
#include "gui/SearchSectionSuite.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "people/Player.h"

#include <wx/uiaction.h>

namespace {

class SectionKeysTest : public SearchSectionSuite<40, 2712>
{
};

ActualPerson* FirstPlayer()
{
    const PersonTable* people = Database::Get()->GetPersonTable();
    for (uint32_t i = 0; i < people->GetCount(); ++i) {
        auto* person = dynamic_cast<ActualPerson*>(people->GetAt(static_cast<int32_t>(i)));
        if (person != nullptr && person->IsPlayer(true) && person->GetPlayer() != nullptr)
            return person;
    }
    return nullptr;
}

} // namespace

// Walking a record's sections with the arrow keys keeps the keyboard in the
// tree, also onto a section whose panel is built for the occasion: a panel
// that took the focus made the next Down turn its first spin down, an edit
// nobody asked for.
TEST_F(SectionKeysTest, TheArrowKeysWalkARecordsSectionsAndLeaveItUnchanged)
{
    ASSERT_TRUE(RealInput::Available());
    ActualPerson* player = FirstPlayer();
    ASSERT_NE(player, nullptr);
    const int reputation = player->GetPlayer()->GetCurrentReputation();
    m_frame->ShowRecord(player, vex::Section::kPersonDetails);
    SectionsTreeCtrl* tree = m_frame->GetSectionsTree();
    FlushEvents();
    ASSERT_TRUE(RealInput::FocusWindowOf(m_frame));
    tree->SetFocus();
    FlushEvents();
    ASSERT_EQ(wxWindow::FindFocus(), tree);
    wxUIActionSimulator keyboard;
    for (const char* shown : { "Contract", "Person Data", "Player Data", "Relationships" }) {
        keyboard.Char(WXK_DOWN);
        FlushEvents();
        ASSERT_EQ(SelectedSection(*m_frame).utf8_string(), shown);
        EXPECT_EQ(wxWindow::FindFocus(), tree) << "after Down onto " << shown;
    }
    for (const char* shown : { "Player Data", "Person Data", "Contract", "Details" }) {
        keyboard.Char(WXK_UP);
        FlushEvents();
        ASSERT_EQ(SelectedSection(*m_frame).utf8_string(), shown);
        EXPECT_EQ(wxWindow::FindFocus(), tree) << "after Up onto " << shown;
    }
    EXPECT_EQ(player->GetPlayer()->GetCurrentReputation(), reputation);
    EXPECT_FALSE(Database::Get()->IsModified());
}
