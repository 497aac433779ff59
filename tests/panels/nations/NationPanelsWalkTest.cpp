#include "panels/PanelTestSupport.h"

#include "core/PropertiedArray.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/controls/RelationshipPanel.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/SectionPanel.h"
#include "editor/search/PropertiedListCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "people/PersonTable.h"
#include "people/Relationship.h"
#include "world/ClubTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"

#include <wx/checkbox.h>
#include <wx/scrolwin.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace {

// The nation sections these panels serve, with the names of their
// pictures and the list whose every entry is selected on the way.
const struct
{
    uint32_t section;
    const char* picture;
    const char* list;
} kSections[] = {
    { vex::Section::kNationDetails, "NationDetailsPanel", nullptr },
    { vex::Section::kNationInformation, "NationInformationPanel", nullptr },
    { vex::Section::kNationTacticalAttributes, "NationTacticalAttributesPanel", nullptr },
    { vex::Section::kNationRelationships, "NationRelationshipPanel", nullptr },
    { vex::Section::kNationLanguages, "NationLanguagePanel", "Languages" },
    { vex::Section::kNationFriendlies, "NationFriendliesPanel", "Friendlies" },
    { vex::Section::kNationFamousPlayers, "NationWorldclassPlayerPanel", "Players" },
};

class NationPanelsWalkTest : public RecordPanelFixture
{
protected:
    static std::vector<Nation*> Nations()
    {
        std::vector<Nation*> nations;
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetNationTable()))
            if (auto* nation = dynamic_cast<Nation*>(record))
                nations.push_back(nation);
        return nations;
    }

    // The nation with the most entries in its lists, to be pictured.
    static Nation* FullestNation()
    {
        return HighestScoring(Nations(), [](Nation& nation) {
            PropertiedArray entries;
            nation.GetNationLanguages(entries);
            nation.GetWorldclassPlayers(entries);
            nation.GetFriendlies(entries);
            return entries.GetCount() + nation.GetRelationshipCount();
        });
    }

    template <class T> static T* Find(wxWindow* panel, const char* name)
    {
        return dynamic_cast<T*>(panel->FindWindow(wxXmlResource::GetXRCID(name)));
    }

    // The rows of a relationship editor.
    static size_t RowsOf(RelationshipPanel* editor)
    {
        size_t rows = 0;
        for (wxWindow* child : editor->GetScrollWindow()->GetChildren())
            rows += dynamic_cast<wxCheckBox*>(child) != nullptr ? 1 : 0;
        return rows;
    }
};

} // namespace

// The main window shows every nation of the built database in each of
// these sections, selecting every entry of a list on the way, and the
// focus goes through every control of each panel; no nation changes and
// the database stays unmodified.
TEST_F(NationPanelsWalkTest, ShowingEveryNationInEverySectionChangesNothing)
{
    MainFrame* frame = OpenMainWindow();
    Database* db = Database::Get();
    const std::vector<Nation*> nations = Nations();
    ASSERT_GE(nations.size(), 2u);
    for (const auto& shown : kSections) {
        SCOPED_TRACE(shown.picture);
        size_t selected = 0;
        for (Nation* nation : nations) {
            frame->ShowRecord(nation, shown.section);
            FlushEvents();
            DatabaseRecordPanel* panel = frame->GetSectionPanel()->GetCurrentPanel();
            ASSERT_NE(panel, nullptr);
            ASSERT_EQ(panel->GetRecord(), nation);
            auto* list = shown.list != nullptr ? Find<PropertiedListCtrl>(panel, shown.list) : nullptr;
            for (int row = 0; list != nullptr && row < list->GetItemCount(); ++row, ++selected)
                EXPECT_EQ(list->SelectObject(list->GetObject(row)), row);
        }
        EXPECT_TRUE(shown.list == nullptr || selected > 0);
        DatabaseRecordPanel* panel = TabAndPicture(*frame, FullestNation(), shown.section, shown.picture);
        ASSERT_NE(panel, nullptr);
        // The list's first entry selected, pictured too.
        if (auto* list = shown.list != nullptr ? Find<PropertiedListCtrl>(panel, shown.list) : nullptr;
            list != nullptr && list->GetItemCount() > 0) {
            list->SelectObject(list->GetObject(0));
            TakeScreenshotIfAsked(wxString(shown.picture) + "Selected");
        }
        frame->ShowRecord(nations.back(), shown.section);
        FlushEvents();
        EXPECT_FALSE(db->IsModified());
    }
    frame->Destroy();
}

// The three relationship editors show the nation's rival clubs, favourite
// and disliked people, and are rebuilt from the next nation shown.
TEST_F(NationPanelsWalkTest, TheRelationshipEditorsAreRebuiltForEachNation)
{
    DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kNation, vex::Section::kNationRelationships);
    ASSERT_NE(panel, nullptr);
    const std::vector<DatabaseRecord*> people = RecordsOf(Database::Get()->GetPersonTable());
    const std::vector<DatabaseRecord*> clubs = RecordsOf(Database::Get()->GetClubTable());
    ASSERT_TRUE(people.size() >= 3 && clubs.size() >= 2);
    // Two rival clubs, a favourite and a disliked person; none for the other.
    Nation related;
    const std::pair<uint8_t, DatabaseRecord*> held[]
        = { { 5, clubs[0] }, { 5, clubs[1] }, { 1, people[0] }, { 2, people[1] } };
    for (const auto& [type, target] : held) {
        auto relationship = std::make_unique<Relationship>();
        relationship->SetType(type);
        relationship->SetTarget(target);
        ASSERT_TRUE(related.AddRelationship(relationship.release()));
    }
    Nation unrelated;
    const struct
    {
        const char* name;
        uint8_t type;
        size_t rows;
    } editors[] = { { "RivalClubs", 5, 2 }, { "FavouritePeople", 1, 1 }, { "DislikedPeople", 2, 1 } };
    for (Nation* shown : { &unrelated, &related, &unrelated }) {
        panel->SetRecord(shown);
        for (const auto& editor : editors) {
            SCOPED_TRACE(editor.name);
            auto* control = Find<RelationshipPanel>(panel, editor.name);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->GetRelationshipType(), editor.type);
            EXPECT_EQ(control->GetRecord(), shown);
            EXPECT_EQ(RowsOf(control), shown == &related ? editor.rows : 0u);
        }
    }
    panel->Destroy();
}
