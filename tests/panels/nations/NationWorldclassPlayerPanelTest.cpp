/*
 * Tests the panel that edits a nation's famous players, where an entry holds a player, a height
 * code and a description code. The two boxes show texts but store the codes attached to their
 * items, so the tests check the item order, the codes behind it and what the panel shows for a
 * code without an item. Entries are made on the fixture's m_nation, either through the "Add"
 * button or directly on the nation before the panel is given it. The database's modified flag
 * tells a real change from mere showing.
 */
#include "panels/nations/NationListPanelFixture.h"

#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/TemplateClientData.h"
#include "people/Person.h"
#include "people/PersonTable.h"
#include "world/Nation.h"
#include "world/NationWorldclassPlayer.h"

#include <wx/combobox.h>

namespace {

class NationWorldclassPlayerPanelTest : public NationListPanelFixture
{
protected:
    void SetUp() override
    {
        NationListPanelFixture::SetUp();
        MakeListPanel(vex::Section::kNationFamousPlayers, "Players", "AddPlayer", "DeletePlayer");
        m_player = Find<RecordPicker>("Player");
        m_height = Find<wxComboBox>("Height");
        m_description = Find<wxComboBox>("Description");
        ASSERT_TRUE(m_player != nullptr && m_height != nullptr && m_description != nullptr);
    }

    // Reads the entries from the nation in its own order, independent of what the list control
    // shows.
    static std::vector<NationWorldclassPlayer*> EntriesOf(const Nation& nation)
    {
        PropertiedArray rows;
        nation.GetWorldclassPlayers(rows);
        return ItemsOf<NationWorldclassPlayer>(rows);
    }

    // Chooses the item with the text, as the user does.
    static bool Choose(wxComboBox* box, const wxString& text)
    {
        // The match is case-sensitive. A text the box lacks gives false and sends no event, so a
        // misspelt choice fails the caller's EXPECT_TRUE.
        const int index = box->FindString(text, true);
        if (index == wxNOT_FOUND)
            return false;
        // Setting the selection of a wxComboBox sends no event, so the command is sent by hand
        // with the same index.
        box->SetSelection(index);
        return SendCommand(box, wxEVT_COMBOBOX, index);
    }

    RecordPicker* m_player = nullptr;
    wxComboBox* m_height = nullptr;
    wxComboBox* m_description = nullptr;
};

} // namespace

// The descriptions are the 59 kinds of player in code order, the heights
// small, medium and tall.
TEST_F(NationWorldclassPlayerPanelTest, TheChoicesAreTheDescriptionsAndHeightsInCodeOrder)
{
    Nation& nation = m_nation;
    // Added before SetRecord, so the list is filled with the entry and it can be selected.
    NationWorldclassPlayer* entry = nation.AddWorldclassPlayer();
    m_listPanel->SetRecord(&nation);
    m_list->SelectObject(entry);
    ASSERT_EQ(m_description->GetCount(), 59u);
    EXPECT_EQ(m_description->GetString(0), wxS("Commanding Goalkeeper"));
    EXPECT_EQ(m_description->GetString(9), wxS("Commanding Centre-back"));
    EXPECT_EQ(m_description->GetString(58), wxS("Industrious Defensive Midfielder"));
    // Starting from 0 makes the first comparison demand a positive code. The strict comparison
    // then rules out duplicates as well as a wrong order.
    int16_t previous = 0;
    for (unsigned i = 0; i < m_description->GetCount(); ++i) {
        const int16_t* code = TemplateClientData<int16_t>::Find(m_description->GetClientObject(i));
        ASSERT_NE(code, nullptr);
        EXPECT_GT(*code, previous);
        // The range holds 178 codes (222 - 45 + 1) for 59 items, so there are gaps, and an item's
        // index cannot stand in for its code.
        EXPECT_TRUE(*code >= 45 && *code <= 222);
        previous = *code;
    }
    ASSERT_EQ(m_height->GetCount(), 3u);
    const wxString heights[] = { wxS("Small"), wxS("Medium"), wxS("Tall") };
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(m_height->GetString(i), heights[i]);
        const int8_t* code = TemplateClientData<int8_t>::Find(m_height->GetClientObject(i));
        ASSERT_NE(code, nullptr);
        // Height codes start at 1: "Small" at index 0 is 1, "Medium" is 2 and "Tall" is 3.
        EXPECT_EQ(*code, static_cast<int8_t>(i + 1));
    }
}

// A new entry shows no player, "Medium" and "Commanding Centre-back".
// Choosing the stored height or description again writes nothing; another
// one is stored and shown in the row. Clearing the player leaves the entry
// listed without one; a player set is shown on a double click. An entry
// whose description has no text leaves the description shown before.
// Deleting leaves nothing selected.
TEST_F(NationWorldclassPlayerPanelTest, EntriesAreAddedEditedAndDeleted)
{
    Database* db = Database::Get();
    const std::vector<DatabaseRecord*> people = RecordsOf(db->GetPersonTable());
    ASSERT_FALSE(people.empty());
    Nation& nation = m_nation;
    m_listPanel->SetRecord(&nation);
    EXPECT_EQ(m_list->GetItemCount(), 0);
    EXPECT_FALSE(m_player->IsThisEnabled());

    db->SetModified(false);
    NationWorldclassPlayer* first = Add<NationWorldclassPlayer>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(db->IsModified());
    EXPECT_TRUE(m_player->IsThisEnabled());
    EXPECT_TRUE(m_height->IsThisEnabled());
    EXPECT_TRUE(m_description->IsThisEnabled());
    EXPECT_EQ(m_player->GetRecord(), nullptr);
    EXPECT_EQ(m_height->GetStringSelection(), wxS("Medium"));
    EXPECT_EQ(m_description->GetStringSelection(), wxS("Commanding Centre-back"));
    EXPECT_TRUE(Activate().empty()) << "an entry without a player shows nothing";

    db->SetModified(false);
    // Choose answers true because the event is handled, even when nothing is written; the flag
    // below is what shows that the stored values were left alone.
    EXPECT_TRUE(Choose(m_height, wxS("Medium")));
    EXPECT_TRUE(Choose(m_description, wxS("Commanding Centre-back")));
    EXPECT_FALSE(db->IsModified()) << "the stored values chosen again";
    EXPECT_TRUE(Choose(m_height, wxS("Tall")));
    EXPECT_TRUE(db->IsModified());
    // Cleared again so that the mark of the height change does not stand in for that of the
    // description.
    db->SetModified(false);
    EXPECT_TRUE(Choose(m_description, wxS("Clinical Striker")));
    EXPECT_TRUE(db->IsModified());
    // The codes are stored, not the item indexes: "Tall" is item 2 but code 3.
    EXPECT_EQ(first->GetHeight(), 3);
    EXPECT_EQ(first->GetPlayerType(), 128);
    EXPECT_EQ(m_list->GetItemText(0, 1), wxS("Tall"));
    EXPECT_EQ(m_list->GetItemText(0, 2), wxS("Clinical Striker"));

    DatabaseRecord* famous = people.front();
    EXPECT_TRUE(Pick(m_player, famous));
    EXPECT_EQ(first->GetPlayer(), famous);
    EXPECT_EQ(Activate(), (std::vector<DatabaseRecord*> { famous }));
    db->SetModified(false);
    EXPECT_TRUE(Pick(m_player, nullptr));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(first->GetPlayer(), nullptr);
    EXPECT_EQ(EntriesOf(nation), (std::vector<NationWorldclassPlayer*> { first }));

    NationWorldclassPlayer* second = Add<NationWorldclassPlayer>();
    ASSERT_NE(second, nullptr);
    // The code is set on the entry directly, behind the panel's back. The entry is already
    // selected, so selecting the first and then this one again makes the panel load its details
    // anew.
    second->SetPlayerType(47);
    m_list->SelectObject(first);
    m_list->SelectObject(second);
    // 47 lies between the lowest and highest codes checked above but falls in a gap. The height
    // box must still show its own value.
    EXPECT_EQ(m_description->GetSelection(), wxNOT_FOUND) << "47 has no text";
    EXPECT_EQ(m_height->GetStringSelection(), wxS("Medium"));
    EXPECT_EQ(second->GetPlayerType(), 47) << "showing writes nothing";
    EXPECT_EQ(EntriesOf(nation), (std::vector<NationWorldclassPlayer*> { first, second }));
    EXPECT_EQ(m_list->GetObject(1), second);

    db->SetModified(false);
    // The second entry is still the selected one, so it is deleted and the first remains.
    EXPECT_TRUE(SendControlEvent(m_list, PropertiedListDelete));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(EntriesOf(nation), (std::vector<NationWorldclassPlayer*> { first }));
    EXPECT_EQ(m_list->GetSelectedObject(), nullptr);
    EXPECT_FALSE(m_player->IsThisEnabled());
    EXPECT_FALSE(m_description->IsThisEnabled());
    // Selection and text are checked separately, since a combo box can have no item selected and
    // still hold a text.
    EXPECT_EQ(m_height->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(m_height->GetValue(), wxString()) << "no height is shown without an entry";
    EXPECT_EQ(m_description->GetValue(), wxString());
    // Nothing is selected after the deletion, so an entry must be selected before the button can
    // delete it.
    m_list->SelectObject(first);
    EXPECT_TRUE(SendCommand(m_delete, wxEVT_BUTTON));
    EXPECT_TRUE(EntriesOf(nation).empty());
    EXPECT_EQ(m_list->GetItemCount(), 0);
}

// An entry whose height or description the lists lack, selected after one
// whose codes they offer, shows neither box on an item and writes nothing.
TEST_F(NationWorldclassPlayerPanelTest, CodesTheListsLackSelectNothing)
{
    Database* db = Database::Get();
    NationWorldclassPlayer* offered = m_nation.AddWorldclassPlayer();
    NationWorldclassPlayer* lacking = m_nation.AddWorldclassPlayer();
    // Both codes have items: 2 is "Medium" and 45 is the first description. Selecting this entry
    // first fills the boxes, so the codes 7 and 3 of the other entry are tested against boxes that
    // have something to clear.
    offered->SetHeight(2);
    offered->SetPlayerType(45);
    lacking->SetHeight(7);
    lacking->SetPlayerType(3);
    m_listPanel->SetRecord(&m_nation);
    // Cleared after the entries are made and shown, so a mark found at the end could only come
    // from the selecting below.
    db->SetModified(false);
    m_list->SelectObject(offered);
    EXPECT_EQ(m_height->GetValue(), wxS("Medium"));
    EXPECT_EQ(m_description->GetSelection(), 0);
    m_list->SelectObject(lacking);
    for (wxComboBox* box : { m_height, m_description }) {
        EXPECT_EQ(box->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(box->GetValue(), wxString());
    }
    // Emptying the boxes must not write back, so the codes without items have to survive being
    // shown.
    EXPECT_EQ(lacking->GetHeight(), 7);
    EXPECT_EQ(lacking->GetPlayerType(), 3);
    EXPECT_FALSE(db->IsModified());
}
