#include "panels/PanelTestSupport.h"

#include "core/ColourPair.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/kits/KitClientData.h"
#include "editor/kits/KitEditPanel.h"
#include "gui/GuiTestHelpers.h"
#include "panels/teams/TeamContainerKitPanel.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Team.h"
#include "world/TeamKitForYear.h"

#include <string>
#include <vector>

namespace {

class KitPanelTest : public RecordPanelFixture
{
protected:
    template <class T = wxWindow> static T* Named(wxWindow* panel, const char* name)
    {
        return dynamic_cast<T*>(panel->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    // What the kit slots show: per slot "kit" (its editor), "add" (its Add
    // button, enabled) or "off" (its Add button, disabled).
    static std::vector<std::string> Slots(wxWindow* panel)
    {
        std::vector<std::string> slots;
        for (const char* slot : { "HomeKit", "AwayKit", "ThirdKit" }) {
            wxWindow* editor = Named(panel, slot);
            wxWindow* add = Named(panel, (std::string(slot) + "Add").c_str());
            if (editor->IsShown() && !add->IsShown())
                slots.push_back("kit");
            else if (!editor->IsShown() && add->IsShown())
                slots.push_back(add->IsThisEnabled() ? "add" : "off");
            else
                slots.push_back("both or neither");
        }
        return slots;
    }
    static ColourPair Kit(uint16_t foreground)
    {
        ColourPair kit;
        kit.SetForeground(Colour(foreground));
        return kit;
    }
    static uint16_t Foreground(const Club& club, size_t index)
    {
        return club.GetKit(index) != nullptr ? club.GetKit(index)->GetForeground().GetValue() : 0xFFFF;
    }
};

} // namespace

// Each kit shows its editor while it exists, else its Add button, enabled
// once the kit before it exists; three Adds fill home, away and third,
// and then no Add button is left.
TEST_F(KitPanelTest, TheAddButtonsAreShownAndEnabledAsTheKitsArrive)
{
    Database* db = Database::Get();
    Club club;
    auto* panel = Place(new TeamContainerKitPanel(m_panel, vex::RecordType::kClub));
    panel->SetRecord(&club);
    EXPECT_EQ(Slots(panel), (std::vector<std::string> { "add", "off", "off" }));
    const std::vector<std::vector<std::string>> after = {
        { "kit", "add", "off" }, { "kit", "kit", "add" }, { "kit", "kit", "kit" } };
    const char* const buttons[] = { "HomeKitAdd", "AwayKitAdd", "ThirdKitAdd" };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(buttons[i]);
        db->SetModified(false);
        SendCommand(Named(panel, buttons[i]), wxEVT_BUTTON);
        EXPECT_TRUE(db->IsModified());
        EXPECT_EQ(club.GetKitCount(), i + 1);
        EXPECT_EQ(Slots(panel), after[i]);
    }
    db->SetModified(false);
    SendCommand(Named(panel, "ThirdKitAdd"), wxEVT_BUTTON);
    EXPECT_EQ(club.GetKitCount(), 3u);
    EXPECT_FALSE(db->IsModified());
    panel->Destroy();
}

// Removing the away kit of three moves the third into its place; a kit's
// change goes to its own slot and drops the per-year kits, while adding
// and removing a kit leaves them.
TEST_F(KitPanelTest, RemovingTheAwayKitMovesTheThirdUpAndAChangeDropsThePerYearKits)
{
    Club club;
    for (uint16_t colour : { 1, 2, 3 })
        club.SetColourPair(club.GetKitCount(), Kit(colour));
    club.AddKitForYear();
    auto* panel = Place(new TeamContainerKitPanel(m_panel, vex::RecordType::kClub));
    panel->SetRecord(&club);
    SendControlEvent(Named(panel, "AwayKit"), KitRemoved);
    EXPECT_EQ(club.GetKitCount(), 2u);
    EXPECT_EQ(Foreground(club, 1), 3);
    EXPECT_EQ(Slots(panel), (std::vector<std::string> { "kit", "kit", "add" }));
    EXPECT_EQ(Named<KitEditPanel>(panel, "AwayKit")->GetKit().GetForeground().GetValue(), 3);
    SendCommand(Named(panel, "ThirdKitAdd"), wxEVT_BUTTON);
    EXPECT_EQ(club.GetKitForYearCount(), 1u);

    KitClientData changed;
    changed.SetKit(Kit(0x1234));
    SendControlEvent(Named(panel, "ThirdKit"), KitChanged);
    EXPECT_EQ(club.GetKitForYearCount(), 1u) << "an event without a kit changes nothing";
    SendControlEvent(Named(panel, "ThirdKit"), KitChanged, 0, &changed);
    EXPECT_EQ(Foreground(club, 2), 0x1234);
    EXPECT_EQ(Foreground(club, 0), 1);
    EXPECT_EQ(club.GetKitForYearCount(), 0u);
    panel->Destroy();
}

// The panel serves the record type it was made for; handed a club's other
// team it edits the club's kits and still reports the team; handed a team
// without an owner it holds nothing, and its buttons then act on nothing.
TEST_F(KitPanelTest, ATeamsKitsAreItsClubsAndTheTeamStaysTheRecordShown)
{
    Database* db = Database::Get();
    for (int type : { vex::RecordType::kClub, vex::RecordType::kTeam, vex::RecordType::kNation }) {
        DatabaseRecordPanel* panel = MakePanel(type, vex::Section::kKitsAndColours);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetRecordType(), type);
        EXPECT_EQ(panel->GetPanelId(), vex::Section::kKitsAndColours);
        panel->Destroy();
    }

    Team* reserves = nullptr;
    for (DatabaseRecord* record : RecordsOf(db->GetClubTable()))
        if (auto* club = static_cast<Club*>(record); reserves == nullptr && club->GetTeamCount() > 1
            && club->GetKitCount() == 1)
            reserves = club->GetTeam(1);
    ASSERT_NE(reserves, nullptr);
    Club* club = reserves->GetClub();
    auto* panel = Place(new TeamContainerKitPanel(m_panel, vex::RecordType::kTeam));
    panel->SetRecord(reserves);
    EXPECT_EQ(panel->GetRecord(), reserves);
    EXPECT_EQ(Slots(panel), (std::vector<std::string> { "kit", "add", "off" }));
    SendCommand(Named(panel, "AwayKitAdd"), wxEVT_BUTTON);
    EXPECT_EQ(club->GetKitCount(), 2u);
    club->RemoveColourPairAt(1);

    Team orphan;
    panel->SetRecord(&orphan);
    EXPECT_EQ(panel->GetRecord(), nullptr);
    db->SetModified(false);
    SendCommand(Named(panel, "AwayKitAdd"), wxEVT_BUTTON);
    SendControlEvent(Named(panel, "HomeKit"), KitRemoved);
    EXPECT_FALSE(db->IsModified());
    EXPECT_EQ(club->GetKitCount(), 1u);
    panel->Destroy();
}
