// Each kit editor of a club's kits shows its own kit and changes only it.
#include "core/ColourPair.h"
#include "core/SectionCodes.h"
#include "editor/base/EditorEvents.h"
#include "editor/kits/KitClientData.h"
#include "editor/kits/KitEditPanel.h"
#include "gui/GuiTestHelpers.h"
#include "panels/walk/ClubWalkFixture.h"

namespace {

class ClubKitWalkTest : public ClubWalkFixture
{
protected:
    static ColourPair Kit(uint16_t foreground, uint16_t background)
    {
        ColourPair kit;
        kit.SetForeground(Colour(foreground));
        kit.SetBackground(Colour(background));
        return kit;
    }
    // Each kit's two colours, home first.
    static std::vector<int> Colours(const Club& club)
    {
        // The six entries have fixed places: kit i is at 2 * i and 2 * i + 1, and a missing kit
        // gives -1 twice, so the later kits do not shift.
        std::vector<int> colours;
        for (size_t i = 0; i < 3; ++i) {
            const ColourPair* kit = club.GetKit(i);
            colours.push_back(kit != nullptr ? kit->GetForeground().GetValue() : -1);
            colours.push_back(kit != nullptr ? kit->GetBackground().GetValue() : -1);
        }
        return colours;
    }
};

} // namespace

// Shown through the club and through its main team alike.
TEST_F(ClubKitWalkTest, EachEditorHoldsItsOwnKit)
{
    // Both records lead to the same kits, so the results are read from m_club in either pass.
    for (int recordType : { vex::RecordType::kClub, vex::RecordType::kTeam }) {
        SCOPED_TRACE(recordType == vex::RecordType::kClub ? "club" : "team");
        DatabaseRecordPanel* panel = PanelOf(recordType, vex::Section::kKitsAndColours);
        ASSERT_NE(panel, nullptr);
        DatabaseRecord* shown = recordType == vex::RecordType::kClub ? static_cast<DatabaseRecord*>(m_club)
                                                                      : m_club->GetMainTeam();
        // Adding 0x0404 gives the backgrounds 0x0515, 0x0626 and 0x0737. These six colours differ
        // from each other and from the 0x0555 and 0x0666 entered below, so a mix-up of slots, or
        // of foreground and background, shows.
        const uint16_t kFirst[] = { 0x0111, 0x0222, 0x0333 };
        for (size_t i = 0; i < 3; ++i)
            m_club->SetColourPair(i, Kit(kFirst[i], static_cast<uint16_t>(kFirst[i] + 0x0404)));
        const char* const kSlots[] = { "HomeKit", "AwayKit", "ThirdKit" };
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(kSlots[i]);
            panel->SetRecord(shown);
            auto* editor = dynamic_cast<KitEditPanel*>(FindNamed(panel, kSlots[i]));
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->GetKit().GetForeground().GetValue(), kFirst[i]) << "the editor shows another kit";
            EXPECT_EQ(editor->GetKit().GetBackground().GetValue(), kFirst[i] + 0x0404);
            // Taken before the change; afterwards only this slot's two entries are replaced, 2 and
            // 3 for the away kit. Comparing the whole list catches a write to another slot.
            std::vector<int> expected = Colours(*m_club);
            KitClientData changed;
            changed.SetKit(Kit(0x0555, 0x0666));
            ASSERT_TRUE(SendControlEvent(editor, KitChanged, 0, &changed));
            expected[2 * i] = 0x0555;
            expected[2 * i + 1] = 0x0666;
            EXPECT_EQ(Colours(*m_club), expected) << "the change did not reach its own kit alone";
            // Shown again so that the editor has to take the new colour from the record.
            panel->SetRecord(shown);
            editor = dynamic_cast<KitEditPanel*>(FindNamed(panel, kSlots[i]));
            EXPECT_EQ(editor->GetKit().GetForeground().GetValue(), 0x0555);
            // Restores this slot, so the next one starts from the colours set above.
            m_club->SetColourPair(i, Kit(kFirst[i], static_cast<uint16_t>(kFirst[i] + 0x0404)));
        }
    }
}
