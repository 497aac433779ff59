/*
 * Checks that the tactics controls write to the value they stand for and show it again, first for
 * clubs and then for a nation. Two tables tie control names to a style or to a formation getter,
 * and the tests walk them instead of naming each control. A change is played by setting the
 * control and sending its event; the result is read from the record, and in places the database's
 * modified flag is read too. The records belong to the shared database, so some values are put
 * back to 0 afterwards.
 */
#include "panels/clubs/ClubPanelFixture.h"

#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "panels/clubs/ClubTacticalAttributesPanel.h"
#include "panels/teams/TeamContainerTactics.h"
#include "people/FormationCodes.h"
#include "world/Club.h"
#include "world/Nation.h"
#include "world/NationTable.h"

#include <wx/combobox.h>
#include <wx/xrc/xmlres.h>

namespace {

using T = TeamContainer;

// The style spins with the value each stands for, in their order on file.
const struct
{
    const char* name;
    T::Style style;
} kStyles[] = {
    { "Attacking", T::kAttacking }, { "Depth", T::kDepth }, { "Directness", T::kDirectness },
    { "Flamboyancy", T::kFlamboyancy }, { "Flexibility", T::kFlexibility }, { "FreeRoles", T::kFreeRoles },
    { "Marking", T::kMarking }, { "Offside", T::kOffside }, { "Pressing", T::kPressing },
    { "SittingBack", T::kSittingBack }, { "Tempo", T::kTempo }, { "UseOfPlayMaker", T::kUseOfPlayMaker },
    { "Width", T::kWidth },
};

// Holds getters only, because the test writes formations through the boxes and uses the record
// just to check them.
const struct
{
    const char* name;
    // A pointer to a TeamContainer member, called on a club as (club->*formation.get)().
    uint8_t (T::*get)() const;
} kFormations[] = {
    { "PreferredFormation", &T::GetPreferredFormation },
    { "SecondPreferredFormation", &T::GetSecondPreferredFormation },
    { "DefensiveFormation", &T::GetDefensiveFormation },
    { "AttackingFormation", &T::GetAttackingFormation },
};

class ClubTacticalAttributesPanelTest : public ClubPanelFixture
{
protected:
    // Sets the control and also sends the event with the same value, as a user's change would. The
    // assertion leaves only this helper when the control is missing, so the calling test carries
    // on.
    static void Spin(wxWindow* panel, const char* name, int value)
    {
        auto* spin = Find<EditorSpinCtrl>(panel, name);
        ASSERT_NE(spin, nullptr) << name;
        spin->SetValue(value);
        SendControlEvent(spin, EditorSpinChanged, value);
    }
};

} // namespace

// Each spin writes its own style value (and "TacticalFocus" the club's
// focus), marking the database modified; showing the club again shows
// them.
TEST_F(ClubTacticalAttributesPanelTest, EachSpinWritesItsOwnValue)
{
    const std::vector<Club*> clubs = Clubs();
    ASSERT_GE(clubs.size(), 2u);
    auto* panel = Place(new ClubTacticalAttributesPanel(m_panel));
    Club* club = clubs[0];
    panel->SetRecord(club);
    Database* db = Database::Get();
    // Counting up gives each control a different number: Attacking gets 1, Depth 2, and so on to
    // Width with 13, which leaves 14 for TacticalFocus. Two controls writing to the same value
    // would therefore show.
    int value = 1;
    for (const auto& style : kStyles) {
        db->SetModified(false);
        Spin(panel, style.name, value++);
        EXPECT_TRUE(db->IsModified()) << style.name;
    }
    Spin(panel, "TacticalFocus", value);
    // Reading starts only after all spins have written, so a later spin that overwrote an earlier
    // one's value is caught.
    value = 1;
    for (const auto& style : kStyles)
        EXPECT_EQ(club->GetStyle(style.style), value++) << style.name;
    EXPECT_EQ(club->GetTacticalFocus(), value);

    // Showing another club in between makes the panel load the values from the record again;
    // otherwise the numbers could simply be left over in the controls.
    panel->SetRecord(clubs[1]);
    panel->SetRecord(club);
    value = 1;
    for (const auto& style : kStyles)
        EXPECT_EQ(Find<EditorSpinCtrl>(panel, style.name)->GetValue(), value++) << style.name;
    for (const auto& style : kStyles)
        club->SetStyle(style.style, 0);
}

// Each formation box lists the 31 formations in code order, each item
// carrying its code; choosing the stored formation writes nothing, another
// one is stored, and a stored code outside the list leaves the selection
// where it was.
TEST_F(ClubTacticalAttributesPanelTest, FormationsListEveryCodeAndWriteOnlyAChange)
{
    const std::vector<Club*> clubs = Clubs();
    ASSERT_GE(clubs.size(), 2u);
    auto* panel = Place(new ClubTacticalAttributesPanel(m_panel));
    Club* club = clubs[0];
    // All four start from the same code before the panel loads the club, so that choosing item 3
    // again below is a repeat for every box.
    club->SetPreferredFormation(3);
    club->SetSecondPreferredFormation(3);
    club->SetDefensiveFormation(3);
    club->SetAttackingFormation(3);
    panel->SetRecord(club);
    Database* db = Database::Get();
    wxString notSet;
    ASSERT_TRUE(GetFormationName(0, notSet));
    for (const auto& formation : kFormations) {
        SCOPED_TRACE(formation.name);
        auto* box = Find<wxComboBox>(panel, formation.name);
        ASSERT_NE(box, nullptr);
        // Code 0 has a name and an item of its own, so the count is one more than the last code:
        // codes 0 to 30 make 31 items.
        ASSERT_EQ(box->GetCount(), static_cast<unsigned>(kLastFormationCode + 1));
        EXPECT_EQ(box->GetString(0), notSet);
        for (unsigned i = 0; i < box->GetCount(); ++i) {
            // Position and code have to agree, which is why selection 3 can be compared with
            // stored code 3 below.
            const uint8_t* code = TemplateClientData<uint8_t>::Find(box->GetClientObject(i));
            ASSERT_NE(code, nullptr);
            EXPECT_EQ(*code, i);
        }
        EXPECT_EQ(box->GetSelection(), 3);

        db->SetModified(false);
        EXPECT_TRUE(SendCommand(box, wxEVT_COMBOBOX, 3));
        EXPECT_FALSE(db->IsModified());
        // Setting the selection in code sends no event in wxWidgets, so the command has to follow
        // for the panel to notice the choice.
        box->SetSelection(kLastFormationCode);
        EXPECT_TRUE(SendCommand(box, wxEVT_COMBOBOX, kLastFormationCode));
        EXPECT_TRUE(db->IsModified());
        EXPECT_EQ((club->*formation.get)(), kLastFormationCode);
    }

    // 31 is the first code past the list. The box stood at item 30 for the club before, yet must
    // now show no selection, and showing the club must not alter the stored code.
    clubs[1]->SetPreferredFormation(kLastFormationCode + 1);
    panel->SetRecord(clubs[1]);
    EXPECT_EQ(Find<wxComboBox>(panel, "PreferredFormation")->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(clubs[1]->GetPreferredFormation(), kLastFormationCode + 1);
    clubs[1]->SetPreferredFormation(0);
}

// The tactics part serves any holder of tactics: over a nation it shows
// and writes the nation's style and formations through the same controls.
TEST_F(ClubTacticalAttributesPanelTest, TheTacticsPartServesANation)
{
    const std::vector<DatabaseRecord*> nations = RecordsOf(Database::Get()->GetNationTable());
    ASSERT_FALSE(nations.empty());
    auto* nation = dynamic_cast<Nation*>(nations.front());
    ASSERT_NE(nation, nullptr);
    // The bare page is loaded from the resource without the club panel's class, so the tactics
    // part alone has to serve the controls.
    wxPanel* page = wxXmlResource::Get()->LoadPanel(m_panel, "ClubTacticalAttributesPanel");
    ASSERT_NE(page, nullptr);
    Place(page);
    std::unique_ptr<PanelPart<Nation>> tactics = TacticsOf<Nation>();
    // The part needs its controls before it can show a record. The callback is empty because the
    // test looks at the nation itself.
    tactics->Attach(page, [] {});
    // Stored before Show, which is the step that brings them into the controls.
    nation->SetStyle(T::kTempo, 12);
    nation->SetDefensiveFormation(5);
    tactics->Show(nation);
    EXPECT_EQ(Find<EditorSpinCtrl>(page, "Tempo")->GetValue(), 12);
    EXPECT_EQ(Find<wxComboBox>(page, "DefensiveFormation")->GetSelection(), 5);

    Spin(page, "Width", 9);
    EXPECT_EQ(nation->GetStyle(T::kWidth), 9);
    Find<wxComboBox>(page, "AttackingFormation")->SetSelection(7);
    EXPECT_TRUE(SendCommand(Find(page, "AttackingFormation"), wxEVT_COMBOBOX, 7));
    EXPECT_EQ(nation->GetAttackingFormation(), 7);

    // Without a record there is nothing to write to, so the controls must be disabled.
    tactics->Show(nullptr);
    EXPECT_FALSE(Find(page, "Width")->IsEnabled());
    // The part is attached to the page's controls, so it goes before the page does.
    tactics.reset();
    page->Destroy();
}
