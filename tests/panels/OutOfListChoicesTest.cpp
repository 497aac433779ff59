#include "panels/PanelTestSupport.h"
#include "panels/RecordWalk.h"

#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "gui/GuiTestHelpers.h"
#include "gui/InputScript.h"
#include "gui/RealInput.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/Injury.h"
#include "world/Nation.h"
#include "world/Stadium.h"
#include "world/Team.h"

#include <dlfcn.h>
#include <wx/combobox.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <vector>

namespace {


// A fixed-choice field of a record kind: a code its list offers and one it
// does not.
struct ChoiceCase
{
    const char* control;
    int recordType;
    uint32_t section;
    int inList;
    int outside;
    int (*get)(DatabaseRecord&);
    void (*set)(DatabaseRecord&, int);
    // Records the panel shows in full (a team needs its club's names).
    bool (*shows)(DatabaseRecord&) = nullptr;
};

template <class R, class V, V (R::*Get)() const> int Read(DatabaseRecord& record)
{
    return static_cast<int>((dynamic_cast<R&>(record).*Get)());
}
template <class R, class V, void (R::*Set)(V)> void Write(DatabaseRecord& record, int value)
{
    (dynamic_cast<R&>(record).*Set)(static_cast<V>(value));
}

#define VEX_CHOICE(R, V, Get, Set) &Read<R, V, &R::Get>, &Write<R, V, &R::Set>

bool IsClubTeam(DatabaseRecord& record)
{
    return dynamic_cast<Team&>(record).FindClub() != nullptr;
}

// Two records of the type that offer the section and that it shows.
std::vector<DatabaseRecord*> TwoShowing(const ChoiceCase& c)
{
    std::vector<DatabaseRecord*> found;
    for (DatabaseRecord* record : RecordsOf(Database::Get()->GetTableOfType(c.recordType))) {
        const std::vector<uint32_t> sections = OwnSections(record);
        if (std::find(sections.begin(), sections.end(), c.section) != sections.end() &&
            (c.shows == nullptr || c.shows(*record)))
            found.push_back(record);
        if (found.size() == 2)
            break;
    }
    return found;
}

// A case's panel and box, and two records the panel shows: the first
// given a code the list offers, the second one it lacks.
struct ShownCase
{
    DatabaseRecordPanel* panel = nullptr;
    wxComboBox* box = nullptr;
    DatabaseRecord* offered = nullptr;
    DatabaseRecord* lacking = nullptr;
    int keptOffered = 0;
    int keptLacking = 0;

    // The records get back the codes they had.
    void Restore(const ChoiceCase& c) const
    {
        c.set(*offered, keptOffered);
        c.set(*lacking, keptLacking);
    }
};

class OutOfListChoicesTest : public RecordPanelFixture
{
protected:
    // The case shown; its box is null, failing the test, when a record,
    // the panel or the box is missing.
    ShownCase SetUpCase(const ChoiceCase& c)
    {
        ShownCase shown;
        const std::vector<DatabaseRecord*> records = TwoShowing(c);
        EXPECT_EQ(records.size(), 2u);
        if (records.size() != 2u)
            return shown;
        shown.offered = records[0];
        shown.lacking = records[1];
        shown.keptOffered = c.get(*shown.offered);
        shown.keptLacking = c.get(*shown.lacking);
        c.set(*shown.offered, c.inList);
        c.set(*shown.lacking, c.outside);
        shown.panel = MakePanel(c.recordType, c.section);
        EXPECT_NE(shown.panel, nullptr);
        if (shown.panel != nullptr)
            shown.box = dynamic_cast<wxComboBox*>(shown.panel->FindWindow(wxXmlResource::GetXRCID(c.control)));
        EXPECT_NE(shown.box, nullptr);
        return shown;
    }
};

// The list a read-only box opens, as the toolkit holds it: a menu of one
// item per choice, reached through the toolkit's own calls, which the
// editor links through wxWidgets.
class OpenList
{
public:
    explicit OpenList(wxComboBox* box)
    {
        auto popupOf = Call<void* (*)(void*)>("gtk_combo_box_get_popup_accessible");
        auto widgetOf = Call<void* (*)(void*)>("gtk_accessible_get_widget");
        if (popupOf != nullptr && widgetOf != nullptr)
            if (void* accessible = popupOf(box->GetHandle()))
                m_menu = widgetOf(accessible);
    }

    bool Found() const { return m_menu != nullptr; }
    // On screen.
    bool IsOpen() const { return Call<int (*)(void*)>("gtk_widget_get_mapped")(m_menu) != 0; }
    // The place of the item it highlights among its items; -1 for none.
    int Highlighted() const
    {
        void* item = Call<void* (*)(void*)>("gtk_menu_shell_get_selected_item")(m_menu);
        if (item == nullptr)
            return -1;
        struct List
        {
            void* data;
            List* next;
            List* previous;
        };
        auto* items = static_cast<List*>(Call<void* (*)(void*)>("gtk_container_get_children")(m_menu));
        int place = -1;
        int index = 0;
        for (List* at = items; at != nullptr; at = at->next, ++index)
            if (at->data == item)
                place = index;
        Call<void (*)(void*)>("g_list_free")(items);
        return place;
    }

private:
    template <class Function> static Function Call(const char* name)
    {
        return reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
    }

    void* m_menu = nullptr;
};

} // namespace

// A stored code the list does not offer, shown after a record whose code
// it offers, leaves the box with no item and no text: never the previous
// record's choice. Showing writes nothing; choosing an item then stores it.
TEST_F(OutOfListChoicesTest, ACodeTheListLacksSelectsNoneAndWritesNothingUntilChosen)
{
    using namespace vex::RecordType;
    using vex::Section::kClubDetails;
    const ChoiceCase cases[] = {
        { "ProfessionalStatus", kClub, kClubDetails, 1, 9,
            VEX_CHOICE(Club, uint8_t, GetProfessionalStatus, SetProfessionalStatus) },
        { "PreferredFormation", kClub, vex::Section::kClubTacticalAttributes, 2, 31,
            VEX_CHOICE(TeamContainer, uint8_t, GetPreferredFormation, SetPreferredFormation) },
        { "AttackingFormation", kNation, vex::Section::kNationTacticalAttributes, 5, 255,
            VEX_CHOICE(TeamContainer, uint8_t, GetAttackingFormation, SetAttackingFormation) },
        { "Cause", kInjury, vex::Section::kInjuryDetails, 1, 250, VEX_CHOICE(Injury, uint8_t, GetCause, SetCause) },
        { "PitchType", kStadium, vex::Section::kStadiumDetails, 1, 9,
            VEX_CHOICE(Stadium, uint8_t, GetPitchType, SetPitchType) },
        { "StadiumState", kStadium, vex::Section::kStadiumDetails, 1, 200,
            VEX_CHOICE(Stadium, uint8_t, GetState, SetState) },
        { "InhabitantsRange", kCity, vex::Section::kCityDetails, 3, 16,
            VEX_CHOICE(City, uint8_t, GetInhabitantsRange, SetInhabitantsRange) },
        { "TeamType", kTeam, vex::Section::kTeamDetails, 1, 100, VEX_CHOICE(Team, int8_t, GetTeamType, SetTeamType),
            &IsClubTeam },
    };
    Database* db = Database::Get();
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.control);
        const ShownCase shown = SetUpCase(c);
        ASSERT_NE(shown.box, nullptr);
        DatabaseRecordPanel* panel = shown.panel;
        wxComboBox* box = shown.box;
        DatabaseRecord& offered = *shown.offered;
        DatabaseRecord& lacking = *shown.lacking;
        db->SetModified(false);

        panel->SetRecord(&offered);
        const int offeredItem = box->GetSelection();
        ASSERT_NE(offeredItem, wxNOT_FOUND);
        EXPECT_FALSE(box->GetValue().empty());
        panel->SetRecord(&lacking);
        EXPECT_EQ(box->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(box->GetValue(), wxString());
        EXPECT_EQ(c.get(lacking), c.outside);
        EXPECT_FALSE(db->IsModified());

        box->SetSelection(offeredItem);
        EXPECT_TRUE(SendCommand(box, wxEVT_COMBOBOX, offeredItem));
        EXPECT_EQ(c.get(lacking), c.inList) << "the item chosen is stored";
        EXPECT_TRUE(db->IsModified());

        shown.Restore(c);
        panel->Destroy();
    }
    db->SetModified(false);
}

// The box of a record whose code the list lacks, shown after one whose
// code it offers: opened with a click, its list highlights no item, so
// Return chooses nothing and the record keeps its code until the user
// moves to an item.
TEST_F(OutOfListChoicesTest, TheOpenListHighlightsNoItemUntilTheUserMovesToOne)
{
    ASSERT_TRUE(RealInput::Available());
    using namespace vex::RecordType;
    const ChoiceCase cases[] = {
        { "StadiumState", kStadium, vex::Section::kStadiumDetails, 2, 200,
            VEX_CHOICE(Stadium, uint8_t, GetState, SetState) },
        { "NationGameImportance", kNation, vex::Section::kNationInformation, 2, 90,
            VEX_CHOICE(Nation, uint8_t, GetGameImportance, SetGameImportance) },
    };
    Database* db = Database::Get();
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.control);
        const ShownCase shown = SetUpCase(c);
        ASSERT_NE(shown.box, nullptr);
        wxComboBox* box = shown.box;
        const OpenList list(box);
        ASSERT_TRUE(list.Found());
        shown.panel->SetRecord(shown.offered);
        shown.panel->SetRecord(shown.lacking);
        db->SetModified(false);
        ASSERT_TRUE(RealInput::FocusWindowOf(box));

        InputScript script;
        script.Then(
            wxS("the box on screen"), [&] { return script.Settled(box); },
            [&] { RealInput::Click(box, wxPoint(box->GetClientSize().x - 10, box->GetClientSize().y / 2)); });
        script.Then(
            wxS("the list open with no item highlighted"), [&] { return list.IsOpen() && list.Highlighted() == -1; },
            [] {
                RealInput::Keys(wxS("Return"));
                RealInput::Keys(wxS("Escape"));
            });
        script.Then(wxS("the list closed"), [&] { return !list.IsOpen(); }, [] {});
        ASSERT_TRUE(script.Run());
        FlushEvents();
        EXPECT_EQ(c.get(*shown.lacking), c.outside) << "Return chose nothing";
        EXPECT_FALSE(db->IsModified());

        shown.Restore(c);
        shown.panel->Destroy();
    }
    db->SetModified(false);
}
