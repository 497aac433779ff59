// Relationship panels and a record list over a person of a built
// database: a person panel of the kind the editor shows, whose second
// nations are a record list and whose favourite and disliked people and
// favourite clubs are three relationship panels over the one list of
// relationships the person holds.
#include "core/DBRecordArray.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/RecordListPanel.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/RelationshipPanel.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/RecordSearchRunner.h"
#include "gui/ExpectMessageBox.h"
#include "gui/GuiTestHelpers.h"
#include "gui/LoadedControlFixture.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "people/Relationship.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <vector>

namespace {
// The object names must match the XRCID lookups in Load and in the event table. The three
// relationship panels differ in their type: 259 is 256 + 3 and is cut to 3, FavouritePeople gives
// none and gets the default 1, and DislikedPeople has 2.
const wxString kPanelResource = wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="PersonLinksTestPanel">
    <object class="wxFlexGridSizer">
      <cols>2</cols>
      <growablecols>0,1</growablecols>
      <object class="sizeritem">
        <flag>wxEXPAND|wxALL</flag>
        <border>2</border>
        <object class="RecordListPanel" name="SecondNations">
          <ButtonsUnder>1</ButtonsUnder>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxEXPAND|wxALL</flag>
        <border>2</border>
        <object class="RelationshipPanel" name="FavouriteClubs">
          <RelationshipType>259</RelationshipType>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxEXPAND|wxALL</flag>
        <border>2</border>
        <object class="RelationshipPanel" name="FavouritePeople"/>
      </object>
      <object class="sizeritem">
        <flag>wxEXPAND|wxALL</flag>
        <border>2</border>
        <object class="RelationshipPanel" name="DislikedPeople">
          <RelationshipType>2</RelationshipType>
        </object>
      </object>
    </object>
  </object>
</resource>)");

using RelationshipData = TemplateClientData<Relationship*>;

// What a person panel does with these controls: hands them the person when
// shown, and links or unlinks the second nations its record list reports.
class PersonLinksTestPanel : public wxPanel
{
public:
    // Fills a panel that was default-constructed, which is why the fixture creates it without a
    // parent. It returns false when the resource is missing or when one of the four controls is
    // absent or of another class, since dynamic_cast then gives null.
    bool Load(wxWindow* parent)
    {
        if (!wxXmlResource::Get()->LoadPanel(this, parent, wxS("PersonLinksTestPanel")))
            return false;
        m_secondNations = dynamic_cast<RecordListPanel*>(FindWindow(XRCID("SecondNations")));
        m_clubs = dynamic_cast<RelationshipPanel*>(FindWindow(XRCID("FavouriteClubs")));
        m_liked = dynamic_cast<RelationshipPanel*>(FindWindow(XRCID("FavouritePeople")));
        m_disliked = dynamic_cast<RelationshipPanel*>(FindWindow(XRCID("DislikedPeople")));
        return m_secondNations && m_clubs && m_liked && m_disliked;
    }

    // The person must not be null, as its second nations are read without a check. It is stored
    // first because the event handlers change whichever person was set last.
    void SetRecord(ActualPerson* person)
    {
        m_person = person;
        // The list learns which table its records come from before it is given records, and the
        // rows of the previous person are cleared.
        m_secondNations->SetRecordClass(Database::Get()->GetNationTable());
        m_secondNations->Clear();
        DBRecordArray nations;
        person->GetSecondNations(nations);
        m_secondNations->SetRecords(nations);
        // All three panels get the same holder and share its one list of relationships; each shows
        // the part that has its own type.
        for (RelationshipPanel* panel : { m_clubs, m_liked, m_disliked })
            panel->SetRecord(person);
    }

    RecordListPanel* m_secondNations = nullptr;
    RelationshipPanel* m_clubs = nullptr;
    RelationshipPanel* m_liked = nullptr;
    RelationshipPanel* m_disliked = nullptr;

private:
    // Gives null when the event carries no record data or a record that is not a nation.
    static Nation* NationOf(wxCommandEvent& event)
    {
        auto* data = dynamic_cast<DBRecordClientData*>(event.GetClientObject());
        return data != nullptr ? dynamic_cast<Nation*>(data->GetRecord()) : nullptr;
    }
    void OnNationAdded(wxCommandEvent& event)
    {
        // The list only reports the choice; the link itself is made here, on the person. SetRecord
        // must have run before, since m_person is used unchecked.
        m_person->AddSecondNation(NationOf(event));
        // Called for its effect on the database's modified state, so the result is dropped.
        Database::GetForChange();
    }
    void OnNationRemoved(wxCommandEvent& event)
    {
        m_person->RemoveSecondNation(NationOf(event));
        Database::GetForChange();
    }

    ActualPerson* m_person = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// The handlers are bound by the id of the SecondNations list, whose command events travel up to
// this panel; the relationship panels have no entry because they edit the person themselves.
wxBEGIN_EVENT_TABLE(PersonLinksTestPanel, wxPanel)
    EVT_COMMAND(XRCID("SecondNations"), RecordListAdded, PersonLinksTestPanel::OnNationAdded)
    EVT_COMMAND(XRCID("SecondNations"), RecordListRemoved, PersonLinksTestPanel::OnNationRemoved)
wxEND_EVENT_TABLE()

// One shown row of a relationship panel.
struct Row
{
    // All four are borrowed from the panel and the person. Once the panel builds its rows again
    // the control pointers are stale, so a test must call RowsOf again.
    Relationship* relationship = nullptr;
    wxCheckBox* check = nullptr;
    RecordPicker* picker = nullptr;
    EditorSpinCtrl* level = nullptr;
};

// Rebuilds the rows from the flat list of child windows, which is in order of creation. A check
// box starts a row, and the picker and level control that follow belong to it; the header texts
// match none of the three classes.
std::vector<Row> RowsOf(RelationshipPanel* panel)
{
    std::vector<Row> rows;
    for (wxWindow* child : panel->GetScrollWindow()->GetChildren()) {
        if (auto* check = dynamic_cast<wxCheckBox*>(child)) {
            rows.emplace_back();
            rows.back().check = check;
            // The check box carries its relationship as client data. Find gives a pointer to the
            // stored pointer, or null when there is no such data, hence the extra dereference.
            Relationship* const* carried = RelationshipData::Find(check->GetClientObject());
            rows.back().relationship = carried != nullptr ? *carried : nullptr;
        } else if (auto* picker = dynamic_cast<RecordPicker*>(child); picker && !rows.empty()) {
            rows.back().picker = picker;
        } else if (auto* level = dynamic_cast<EditorSpinCtrl*>(child); level && !rows.empty()) {
            rows.back().level = level;
        }
    }
    return rows;
}

// The texts of the header row: empty, the record column, "Level".
std::vector<wxString> HeaderOf(RelationshipPanel* panel)
{
    std::vector<wxString> texts;
    // Only direct children of the scroll window are visited, so the name label inside a picker is
    // not taken for a header text.
    for (wxWindow* child : panel->GetScrollWindow()->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts.push_back(text->GetLabel());
    return texts;
}

class RelationshipPanelTest : public LoadedControlFixture<30, 13>
{
protected:
    void SetUp() override
    {
        LoadedControlFixture::SetUp();
        // The resource text must be loaded before Load asks for the panel by name.
        ASSERT_TRUE(LoadResourceText(kPanelResource));
        m_links = new PersonLinksTestPanel;
        ASSERT_TRUE(m_links->Load(m_panel));
        m_panel->GetSizer()->Add(m_links, 1, wxEXPAND | wxALL, 4);
        m_frame->SetSize(900, 640);
        m_panel->Layout();
        FlushEvents();
    }

    void TearDown() override
    {
        // The runner is set globally and would outlive the test, together with the record its
        // lambda captured.
        SetRecordSearchRunner(nullptr);
        LoadedControlFixture::TearDown();
    }

    // The n-th living person of the database with no relationships yet.
    static ActualPerson* FreshPerson(int n)
    {
        PersonTable* people = Database::Get()->GetPersonTable();
        for (uint32_t i = 0; i < people->GetCount(); ++i) {
            auto* person = dynamic_cast<ActualPerson*>(people->GetAt(i));
            // The order of the conditions matters: n is counted down only for a person that
            // qualifies. With n = 1 the first such person lowers it to 0 and the second is
            // returned; if too few qualify the result is null.
            if (person != nullptr && person->GetRelationshipCount() == 0 && n-- == 0)
                return person;
        }
        return nullptr;
    }
    static DatabaseRecord* PersonAt(uint32_t i) { return Database::Get()->GetPersonTable()->GetAt(i); }
    // Gives the person a new relationship and returns it, or null when the person refuses it. The
    // level is 50 unless the caller names one.
    static Relationship* Relate(ActualPerson* person, uint8_t type, DatabaseRecord* target, int8_t level = 50)
    {
        auto relationship = std::make_unique<Relationship>();
        relationship->SetType(type);
        relationship->SetTarget(target);
        relationship->SetLevel(level);
        // Ownership passes only on success: a refused relationship stays with the unique_ptr and
        // is freed here, an accepted one is released to the person.
        if (!person->AddRelationship(relationship.get()))
            return nullptr;
        return relationship.release();
    }
    // Takes a snapshot of the pointers in list order, so comparing two of them checks both which
    // relationships remain and their sequence. A full list of 255 has 254 as its last index, which
    // fits the uint8_t.
    static std::vector<Relationship*> RelationshipsOf(ActualPerson* person)
    {
        std::vector<Relationship*> all;
        for (unsigned i = 0; i < person->GetRelationshipCount(); ++i)
            all.push_back(person->GetRelationshipAt(static_cast<uint8_t>(i)));
        return all;
    }

    // The user picks record for a row in the search dialog.
    static void PickFor(const Row& row, DatabaseRecord* record)
    {
        // The record is captured by value because the runner stays set after this function
        // returns. Returning true stands for a confirmed search.
        SetRecordSearchRunner([record](wxWindow*, SearchData& search) {
            search.SetSelectedRecord(record);
            return true;
        });
        SendCommand(row.picker->FindWindow(XRCID("SelectRecordButton")), wxEVT_BUTTON);
    }
    static void Press(wxWindow* panel, const char* button)
    {
        // The lookup starts at the given panel, since several panels have buttons with the same
        // names.
        SendCommand(panel->FindWindow(XRCID(button)), wxEVT_BUTTON);
    }
    static void Tick(const Row& row)
    {
        // SetValue changes the box without sending an event, so the event of a real click is sent
        // separately.
        row.check->SetValue(true);
        SendCommand(row.check, wxEVT_CHECKBOX, 1);
    }

    // A child of m_panel, which destroys it; the fixture only keeps the pointer.
    PersonLinksTestPanel* m_links = nullptr;
};
}

TEST_F(RelationshipPanelTest, EachTypeNamesItsRecordsInTheHeaderAndOffersTheirTable)
{
    EXPECT_EQ(m_links->m_clubs->GetRelationshipType(), 3) << "the low eight bits of 259";
    EXPECT_EQ(m_links->m_liked->GetRelationshipType(), 1) << "the default";

    ActualPerson* person = FreshPerson(0);
    ASSERT_NE(person, nullptr);
    Database* db = Database::Get();
    struct Case
    {
        uint8_t type;
        const char* header;
        BaseDatabaseTable* table;
    };
    // Types 1 and 2 both lead to people, 5 to clubs and 70 to nations. Type 40 has no table, so
    // its header is blank and its picker has nothing to search.
    const Case cases[] = {
        { 1, "Person", db->GetPersonTable() },
        { 2, "Person", db->GetPersonTable() },
        { 5, "Club", db->GetClubTable() },
        { 70, "Nation", db->GetNationTable() },
        { 40, "", nullptr },
    };
    // Deleted at the end of the test, ahead of the parent that would otherwise destroy it.
    auto panel = std::make_unique<RelationshipPanel>(m_panel, wxID_ANY);
    for (const Case& expected : cases)
        ASSERT_NE(Relate(person, expected.type, nullptr), nullptr);
    panel->SetRecord(person);
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.type);
        // The person is set once, before the loop, so each change of type must by itself rebuild
        // the header and the rows: of the five relationships exactly one is shown each time.
        panel->SetRelationshipType(expected.type);
        EXPECT_EQ(
            HeaderOf(panel.get()), (std::vector<wxString> { wxString(), expected.header, wxS("Level") }));
        const std::vector<Row> rows = RowsOf(panel.get());
        ASSERT_EQ(rows.size(), 1u) << "one row per relationship of the type";
        EXPECT_EQ(rows[0].relationship->GetType(), expected.type);
        EXPECT_EQ(rows[0].picker->GetSearch().GetTable(), expected.table);
        EXPECT_EQ(rows[0].level->GetMin(), 0);
        EXPECT_EQ(rows[0].level->GetMax(), 100);
    }

    // A row whose relationship the person no longer holds changes nothing,
    // and a panel without a holder keeps no rows.
    const Row stale = RowsOf(panel.get()).at(0);
    // The person is changed behind the panel's back, so the row of type 40, the last one shown,
    // keeps live controls for a relationship no longer in the list. The level change and the pick
    // below must both be ignored.
    person->RemoveRelationship(stale.relationship);
    Database::Get()->SetModified(false);
    SendCommand(stale.level, EditorSpinChanged, 5);
    PickFor(stale, PersonAt(0));
    EXPECT_FALSE(Database::Get()->IsModified());
    panel->SetRecord(nullptr);
    EXPECT_TRUE(RowsOf(panel.get()).empty());
    // Without a holder the rows go but the three header texts stay.
    EXPECT_EQ(HeaderOf(panel.get()).size(), 3u);
}

TEST_F(RelationshipPanelTest, RelationshipsAreAddedPickedLevelledAndRemovedOnlyInTheirOwnPanel)
{
    ActualPerson* person = FreshPerson(1);
    ASSERT_NE(person, nullptr);
    DatabaseRecord* liked = PersonAt(0);
    DatabaseRecord* disliked = PersonAt(1);
    DatabaseRecord* other = PersonAt(2);
    Club* club = Database::Get()->GetClubTable()->GetAt(0);
    Nation* nation = Database::Get()->GetNationTable()->GetAt(0);
    // A second nation takes a place in the same list. The order here is nation 0, liked person 1,
    // club 2, disliked person 3, and the checks on positions further down depend on it.
    person->AddSecondNation(nation);
    Relate(person, 1, liked, 80);
    Relate(person, 3, club, 90);
    Relate(person, 2, disliked, 10);
    const std::vector<Relationship*> before = RelationshipsOf(person);
    m_links->SetRecord(person);
    Database::Get()->SetModified(false);

    // Each panel shows its own type only; the second nation is the list's.
    RelationshipPanel* likedPanel = m_links->m_liked;
    ASSERT_EQ(RowsOf(likedPanel).size(), 1u);
    EXPECT_EQ(RowsOf(likedPanel)[0].picker->GetRecord(), liked);
    EXPECT_EQ(RowsOf(likedPanel)[0].level->GetValue(), 80);
    EXPECT_EQ(RowsOf(m_links->m_disliked).size(), 1u);
    EXPECT_EQ(RowsOf(m_links->m_clubs).size(), 1u);
    EXPECT_EQ(m_links->m_secondNations->GetRecords().GetCount(), 1u);

    // A new row starts without a record at level 0.
    Press(likedPanel, "AddRelationship");
    EXPECT_TRUE(Database::Get()->IsModified());
    std::vector<Row> rows = RowsOf(likedPanel);
    ASSERT_EQ(rows.size(), 2u);
    Relationship* added = rows[1].relationship;
    // Four relationships were there before, so the new one is appended at index 4.
    EXPECT_EQ(added, person->GetRelationshipAt(4));
    EXPECT_EQ(added->GetType(), 1);
    // The kind of target follows from the type, even while no target is set.
    EXPECT_EQ(added->GetTargetKind(), Relationship::kTargetPerson);
    EXPECT_EQ(rows[1].picker->GetRecord(), nullptr);
    EXPECT_EQ(rows[1].level->GetValue(), 0);

    // A record the person is already related to, under any type, is
    // refused and the picker shows the old target; a row's own target
    // picked again is no change and goes unreported.
    struct Refusal
    {
        size_t row;
        DatabaseRecord* record;
        bool refused;
    };
    // Row 1 is the new, empty row and asks for the person already held as disliked, which brings
    // up the message. Row 0 asks for the target it has, which is accepted silently.
    for (const Refusal& refusal : { Refusal { 1, disliked, true }, Refusal { 0, liked, false } }) {
        Database::Get()->SetModified(false);
        if (refusal.refused) {
            wxTEST_DIALOG(PickFor(rows[refusal.row], refusal.record),
                ExpectMessageBox(wxS("Relationship already exists."), wxS("Error"), wxOK | wxICON_ERROR));
        } else {
            PickFor(rows[refusal.row], refusal.record);
        }
        // Holds in both cases: the picker of row 1 falls back to null, and that of row 0 still
        // shows the liked person.
        EXPECT_EQ(rows[refusal.row].picker->GetRecord(), rows[refusal.row].relationship->GetTarget());
        EXPECT_FALSE(Database::Get()->IsModified());
    }
    EXPECT_EQ(added->GetTarget(), nullptr);
    EXPECT_EQ(rows[0].relationship->GetTarget(), liked);

    PickFor(rows[1], other);
    EXPECT_EQ(added->GetTarget(), other);
    EXPECT_TRUE(Database::Get()->IsModified());
    Database::Get()->SetModified(false);
    // The new level of 65 is passed along with the event.
    SendCommand(rows[1].level, EditorSpinChanged, 65);
    EXPECT_EQ(added->GetLevel(), 65);
    EXPECT_TRUE(Database::Get()->IsModified());

    TakeScreenshotIfAsked(wxS("person-links"));

    // Nothing ticked: the rows are built again and nothing changes.
    Database::Get()->SetModified(false);
    Press(likedPanel, "RemoveRelationship");
    EXPECT_FALSE(Database::Get()->IsModified());
    // The count is the four relationships from the start and the one added.
    EXPECT_EQ(person->GetRelationshipCount(), 5u);

    // Both ticked rows go in one press; the other types stay, in order.
    rows = RowsOf(likedPanel);
    ASSERT_EQ(rows.size(), 2u);
    Tick(rows[0]);
    Tick(rows[1]);
    // A tick in a neighbouring panel, set to prove that the button removes only rows of its own
    // panel.
    Tick(RowsOf(m_links->m_disliked)[0]);
    Press(likedPanel, "RemoveRelationship");
    EXPECT_TRUE(Database::Get()->IsModified());
    EXPECT_TRUE(RowsOf(likedPanel).empty());
    // Index 1 was the liked person and index 4 the added one; both are gone, leaving the nation,
    // the club and the disliked person in their old sequence.
    EXPECT_EQ(RelationshipsOf(person), (std::vector<Relationship*> { before[0], before[2], before[3] }));
    EXPECT_EQ(RowsOf(m_links->m_disliked).size(), 1u) << "another panel's tick is that panel's business";

}

// Panels of one holder: after another panel removed a relationship placed
// before this panel's rows, the ticked row this panel shows last still
// goes.
TEST_F(RelationshipPanelTest, TickedRowsGoAfterAnotherPanelOfTheHolderRemovedOne)
{
    ActualPerson* person = FreshPerson(1);
    ASSERT_NE(person, nullptr);
    // The disliked person sits at index 0 and the liked ones at 1 and 2, so removing the first
    // shifts both of the others down by one.
    Relate(person, 2, PersonAt(1), 10);
    Relate(person, 1, PersonAt(0), 80);
    Relate(person, 1, PersonAt(2), 70);
    m_links->SetRecord(person);
    Tick(RowsOf(m_links->m_disliked)[0]);
    Press(m_links->m_disliked, "RemoveRelationship");
    ASSERT_EQ(person->GetRelationshipCount(), 2u);

    // These rows were built when their relationships were at 1 and 2, which are now at 0 and 1. A
    // row that relied on its old position would point past the end, so removal has to go by the
    // relationship itself.
    const std::vector<Row> rows = RowsOf(m_links->m_liked);
    ASSERT_EQ(rows.size(), 2u);
    Relationship* kept = rows[0].relationship;
    Tick(rows[1]);
    Press(m_links->m_liked, "RemoveRelationship");
    EXPECT_EQ(RelationshipsOf(person), (std::vector<Relationship*> { kept }));

}

TEST_F(RelationshipPanelTest, SecondNationsAreAddedAndRemovedThroughTheRecordList)
{
    ActualPerson* person = FreshPerson(2);
    ASSERT_NE(person, nullptr);
    Nation* first = Database::Get()->GetNationTable()->GetAt(1);
    Nation* second = Database::Get()->GetNationTable()->GetAt(2);
    // An unrelated favourite, there to show that changes to the second nations leave other
    // relationships alone.
    Relate(person, 1, PersonAt(3));
    m_links->SetRecord(person);
    Database::Get()->SetModified(false);
    RecordListPanel* list = m_links->m_secondNations;

    for (Nation* nation : { first, second }) {
        SetRecordSearchRunner([nation](wxWindow*, SearchData& search) {
            search.SetSelectedRecord(nation);
            return true;
        });
        // The button runs the search, the list reports the pick, and OnNationAdded links the
        // nation to the person.
        Press(list, "AddButton");
    }
    EXPECT_TRUE(Database::Get()->IsModified());
    DBRecordArray nations;
    // Read from the person and not from the list, to check that the handler stored the links; the
    // list's own count is compared separately.
    person->GetSecondNations(nations);
    ASSERT_EQ(nations.GetCount(), 2u);
    EXPECT_EQ(list->GetRecords().GetCount(), 2u);
    EXPECT_EQ(RowsOf(m_links->m_liked).size(), 1u);

    list->GetList()->SelectRecord(first);
    Press(list, "RemoveButton");
    // Emptied before it is filled again, so the count below covers the second reading alone.
    nations.Clear();
    person->GetSecondNations(nations);
    ASSERT_EQ(nations.GetCount(), 1u);
    EXPECT_EQ(nations.GetAt(0), second);
    // The two are the favourite person and the second nation that is left, as both are kept in one
    // list.
    EXPECT_EQ(person->GetRelationshipCount(), 2u) << "the favourite person stays";

    // The relationship panel refuses a nation that is a second nation.
    auto nations70 = std::make_unique<RelationshipPanel>(m_panel, wxID_ANY);
    nations70->SetRelationshipType(70);
    nations70->SetRecord(person);
    Press(nations70.get(), "AddRelationship");
    // The new row has no target yet, and the nation it asks for is already linked to the person
    // through the record list.
    wxTEST_DIALOG(PickFor(RowsOf(nations70.get()).at(0), second),
        ExpectMessageBox(wxS("Relationship already exists."), wxS("Error"), wxOK | wxICON_ERROR));
}

TEST_F(RelationshipPanelTest, AFullListTakesNoMoreAndLeavesThePanelAndThePersonAsTheyWere)
{
    ActualPerson* person = FreshPerson(3);
    ASSERT_NE(person, nullptr);
    ASSERT_NE(Relate(person, 1, PersonAt(4)), nullptr);
    // Relationships without a target may repeat, so the loop ends only when the list is full: one
    // favourite and 254 of type 4 make 255.
    while (Relate(person, 4, nullptr) != nullptr) { }
    ASSERT_EQ(person->GetRelationshipCount(), 255u);
    const std::vector<Relationship*> before = RelationshipsOf(person);
    m_links->SetRecord(person);
    RelationshipPanel* likedPanel = m_links->m_liked;
    std::vector<Row> rows = RowsOf(likedPanel);
    ASSERT_EQ(rows.size(), 1u);
    // The tick makes a rebuild visible, because newly made rows would have lost it.
    Tick(rows[0]);
    Database::Get()->SetModified(false);

    // The person has no room, so the press must leave the list, the modified state and the rows
    // untouched.
    Press(likedPanel, "AddRelationship");
    EXPECT_EQ(RelationshipsOf(person), before);
    EXPECT_FALSE(Database::Get()->IsModified());
    const std::vector<Row> after = RowsOf(likedPanel);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].check, rows[0].check) << "the rows were not built again";
    EXPECT_TRUE(after[0].check->IsChecked());

    // The panel goes on working with the list it has.
    SendCommand(after[0].level, EditorSpinChanged, 20);
    EXPECT_EQ(before[0]->GetLevel(), 20);
    // The tick set before the failed add still counts and removes the favourite, from 255 to 254.
    // That frees one place, so the next add succeeds and its new row is the only one shown.
    Press(likedPanel, "RemoveRelationship");
    EXPECT_EQ(person->GetRelationshipCount(), 254u);
    Press(likedPanel, "AddRelationship");
    EXPECT_EQ(person->GetRelationshipCount(), 255u);
    EXPECT_EQ(RowsOf(likedPanel).size(), 1u);
}
