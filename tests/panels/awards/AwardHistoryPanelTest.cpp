#include "panels/PanelTestSupport.h"

#include "core/DBRecordArray.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/EditorTextCtrl.h"
#include "editor/controls/RecordPicker.h"
#include "editor/search/DBRecordListCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "panels/awards/AwardHistoryPanel.h"
#include "people/Person.h"
#include "people/PersonTable.h"
#include "world/AwardHistory.h"
#include "world/AwardTable.h"

#include <wx/button.h>

#include <vector>

namespace {

class AwardHistoryPanelTest : public RecordPanelFixture
{
protected:
    void SetUp() override
    {
        RecordPanelFixture::SetUp();
        m_history = Place(new AwardHistoryPanel(m_panel));
        m_list = Named<DBRecordListCtrl>("AwardHistoryList");
        ASSERT_NE(m_list, nullptr);
    }

    template <class T = wxWindow> T* Named(const char* name) const
    {
        return dynamic_cast<T*>(m_history->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    static Award* AwardAt(size_t index)
    {
        return static_cast<Award*>(RecordsOf(Database::Get()->GetAwardTable()).at(index));
    }
    // The lines in the list's order.
    std::vector<DatabaseRecord*> Rows() const
    {
        std::vector<DatabaseRecord*> rows;
        for (int row = 0; row < m_list->GetObjectCount(); ++row)
            rows.push_back(dynamic_cast<DatabaseRecord*>(m_list->GetObject(row)));
        return rows;
    }
    static void Pick(wxWindow* picker, DatabaseRecord* record)
    {
        static_cast<RecordPicker*>(picker)->SetRecord(record);
        DBRecordClientData data;
        data.SetRecord(record);
        SendControlEvent(picker, RecordPickerChanged, 0, &data);
    }
    // The details as the neutral form shows them, with Delete disabled.
    void ExpectNeutralDetails() const
    {
        EXPECT_FALSE(Named("DeleteHistory")->IsThisEnabled());
        EXPECT_EQ(Named<EditorSpinCtrl>("Year")->GetTextValue(), wxString());
        EXPECT_FALSE(Named("Year")->IsThisEnabled());
        for (const char* name : { "FirstPlaced", "SecondPlaced", "ThirdPlaced", "FirstPlacedClub", "ThirdPlacedClub" })
            EXPECT_EQ(ShownValue(Named(name)), "no record") << name;
        for (const char* name : { "FirstPlacedInfo", "ThirdPlacedInfo" })
            EXPECT_EQ(Named<EditorSpinCtrl>(name)->GetTextValue(), wxString()) << name;
        EXPECT_EQ(ShownValue(Named("SecondPlacedName")), "");
        EXPECT_FALSE(Named("SecondPlacedName")->IsThisEnabled());
    }

    AwardHistoryPanel* m_history = nullptr;
    DBRecordListCtrl* m_list = nullptr;
};

} // namespace

// An award without lines shows none and the neutral details. Add makes a
// line and selects it; a year made earlier moves its row up, still
// selected; Delete (the button or the key) takes the selected line and
// leaves the neutral details.
TEST_F(AwardHistoryPanelTest, LinesAreAddedSortedByYearAndDeleted)
{
    Database* db = Database::Get();
    Award* award = nullptr;
    for (DatabaseRecord* record : RecordsOf(db->GetAwardTable()))
        if (static_cast<Award*>(record)->GetHistoryCount() == 0)
            award = static_cast<Award*>(record);
    ASSERT_NE(award, nullptr);
    m_history->SetRecord(award);
    EXPECT_EQ(m_list->GetObjectCount(), 0);
    ExpectNeutralDetails();

    db->SetModified(false);
    SendCommand(Named("AddHistory"), wxEVT_BUTTON);
    SendCommand(Named("AddHistory"), wxEVT_BUTTON);
    EXPECT_TRUE(db->IsModified());
    ASSERT_EQ(award->GetHistoryCount(), 2u);
    AwardHistory* later = award->GetHistoryAt(1);
    EXPECT_EQ(m_list->GetSelectedRecord(), later);
    EXPECT_EQ(ShownValue(Named("Year")), wxString::Format("%d", AwardHistory::kDefaultYear));
    EXPECT_TRUE(Named("DeleteHistory")->IsThisEnabled());

    SendControlEvent(Named("Year"), EditorSpinChanged, 1990);
    EXPECT_EQ(later->GetYear(), 1990);
    EXPECT_EQ(Rows(), (std::vector<DatabaseRecord*> { later, award->GetHistoryAt(0) }));
    EXPECT_EQ(m_list->GetSelectedRecord(), later);

    SendCommand(Named("DeleteHistory"), wxEVT_BUTTON);
    EXPECT_EQ(award->GetHistoryCount(), 1u);
    EXPECT_EQ(m_list->GetSelectedRecord(), nullptr);
    ExpectNeutralDetails();
    m_list->SelectRecord(award->GetHistoryAt(0));
    EXPECT_TRUE(SendControlEvent(m_list, RecordListDelete));
    EXPECT_EQ(award->GetHistoryCount(), 0u);
    EXPECT_EQ(m_list->GetObjectCount(), 0);
    ExpectNeutralDetails();
}

// A place's name is its person's while one is linked: linking stores the
// person's name, shown and disabled; clearing the person empties it and
// lets it be typed. The list shows the name either way.
TEST_F(AwardHistoryPanelTest, APlacesNameFollowsItsPerson)
{
    Award* award = AwardAt(0);
    AwardHistory* line = award->AddHistory();
    ASSERT_NE(line, nullptr);
    auto* person = static_cast<Person*>(RecordsOf(Database::Get()->GetPersonTable()).front());
    wxString personName;
    person->GetName(personName);
    m_history->SetRecord(award);
    m_list->SelectRecord(line);

    Pick(Named("FirstPlaced"), person);
    EXPECT_EQ(line->GetPlaced(0), person);
    EXPECT_FALSE(line->GetPlacedName(0).empty());
    EXPECT_EQ(ShownValue(Named("FirstPlacedName")), line->GetPlacedName(0));
    EXPECT_FALSE(Named("FirstPlacedName")->IsThisEnabled());
    EXPECT_TRUE(Named("SecondPlacedName")->IsThisEnabled());

    Pick(Named("FirstPlaced"), nullptr);
    EXPECT_EQ(line->GetPlacedName(0), wxString());
    EXPECT_EQ(ShownValue(Named("FirstPlacedName")), wxString());
    EXPECT_TRUE(Named("FirstPlacedName")->IsThisEnabled());
    auto* name = Named<EditorTextCtrl>("FirstPlacedName");
    name->ChangeValue(wxS("Typed Winner"));
    SendControlEvent(name, EditorTextChanged, wxS("Typed Winner"));
    EXPECT_EQ(line->GetPlacedName(0), wxS("Typed Winner"));
    EXPECT_EQ(m_list->GetSelectedRecord(), line);
    award->DeleteHistory(line);
    // The list lets go of the line before it is drawn again.
    m_history->SetRecord(award);
}

// Activating a line whose winner is a person asks the main window to show
// that person; a winner known only by name sends nothing.
TEST_F(AwardHistoryPanelTest, ActivatingALineShowsItsWinner)
{
    Award* award = AwardAt(1);
    AwardHistory* line = award->AddHistory();
    ASSERT_NE(line, nullptr);
    line->SetPlacedName(0, wxS("Named Only"));
    EventRecorder shown(m_frame, { ShowRecordRequested });
    m_history->SetRecord(award);
    m_list->SelectRecord(line);
    EXPECT_TRUE(SendControlEvent(m_list, RecordListActivated));
    EXPECT_EQ(shown.Count(ShowRecordRequested), 0u);

    auto* person = static_cast<Person*>(RecordsOf(Database::Get()->GetPersonTable()).back());
    line->SetFirstPlaced(person);
    m_history->SetRecord(award);
    m_list->SelectRecord(line);
    EXPECT_TRUE(SendControlEvent(m_list, RecordListActivated));
    ASSERT_EQ(shown.Count(ShowRecordRequested), 1u);
    EXPECT_EQ(shown.Events()[0].record, person);
    award->DeleteHistory(line);
    m_history->SetRecord(award);
}

// The list points at the panel's sorted search: when the list control goes
// first, the panel still shows awards and adds lines without reaching it.
TEST_F(AwardHistoryPanelTest, TheListControlMayGoBeforeThePanel)
{
    Award* award = AwardAt(0);
    m_history->SetRecord(award);
    ASSERT_NE(m_list->GetSearchData(), nullptr);
    m_list->Destroy();
    m_history->SetRecord(AwardAt(1));
    m_history->SetRecord(award);
    const size_t lines = award->GetHistoryCount();
    EXPECT_TRUE(SendCommand(Named("AddHistory"), wxEVT_BUTTON));
    ASSERT_EQ(award->GetHistoryCount(), lines + 1);
    award->DeleteHistory(award->GetHistoryAt(lines));
    m_history->Destroy();
}
