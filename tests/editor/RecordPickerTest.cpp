#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/ClickableLabel.h"
#include "editor/controls/RecordPicker.h"
#include "filters/NameRule.h"
#include "gui/GuiTestHelpers.h"
#include "gui/LoadedControlFixture.h"
#include "panels/single/CityPanel.h"
#include "world/City.h"
#include "world/CityTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <vector>

namespace {
class RecordPickerTest : public LoadedControlFixture<20, 5>
{
protected:
    void SetUp() override
    {
        LoadedControlFixture::SetUp();
        // An editor started by an earlier test leaves the program's runner
        // set: each case starts with none, as "no search to run" needs.
        RecordPicker::SetSearchRunner(nullptr);
        m_picker = new RecordPicker(m_panel, wxID_ANY);
        m_panel->GetSizer()->Add(m_picker, 0, wxEXPAND | wxALL, 4);
        m_panel->Layout();
        m_box = dynamic_cast<wxCheckBox*>(m_picker->FindWindow(XRCID("Enabled")));
        m_label = dynamic_cast<ClickableLabel*>(m_picker->FindWindow(XRCID("RecordNameLabel")));
        m_button = m_picker->FindWindow(XRCID("SelectRecordButton"));
        ASSERT_NE(m_box, nullptr);
        ASSERT_NE(m_label, nullptr);
        ASSERT_NE(m_button, nullptr);
        m_nations = Database::Get()->GetNationTable();
        ASSERT_GE(m_nations->GetCount(), 2u);
    }

    void TearDown() override
    {
        RecordPicker::SetSearchRunner(nullptr);
        LoadedControlFixture::TearDown();
    }

    // The search dialog as a test plays it: it sees the search it is given
    // and ends by picking the record pick returns, or is cancelled when
    // that is null.
    void PlaySearchDialog(std::function<DatabaseRecord*(SearchData&)> pick)
    {
        RecordPicker::SetSearchRunner([this, pick](wxWindow* parent, SearchData& search) {
            EXPECT_EQ(parent, m_picker);
            ++m_dialogsShown;
            DatabaseRecord* record = pick(search);
            if (record == nullptr)
                return false;
            search.SetSelectedRecord(record);
            return true;
        });
    }

    void ClickBox(bool ticked)
    {
        m_box->SetValue(ticked);
        SendCommand(m_box, wxEVT_CHECKBOX, ticked ? 1 : 0);
    }

    void PressLabel()
    {
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetEventObject(m_label);
        m_label->GetEventHandler()->ProcessEvent(press);
    }

    static DatabaseRecord* Reported(const RecordedEvent& event)
    {
        EXPECT_NE(dynamic_cast<DBRecordClientData*>(event.client), nullptr) << "the picker's client data";
        return event.record;
    }

    DatabaseRecord* Nation(size_t i) const { return m_nations->GetRecord(static_cast<int32_t>(i)); }

    RecordPicker* m_picker = nullptr;
    wxCheckBox* m_box = nullptr;
    ClickableLabel* m_label = nullptr;
    wxWindow* m_button = nullptr;
    BaseDatabaseTable* m_nations = nullptr;
    int m_dialogsShown = 0;
};
}

TEST_F(RecordPickerTest, SetRecordShowsTheRecordAndReportsNothing)
{
    EventRecorder recorder(m_panel, { RecordPickerChanged, ShowRecordRequested });
    m_picker->SetTable(m_nations);
    wxString name;
    Nation(1)->GetName(name);
    m_picker->SetRecord(Nation(1));
    EXPECT_EQ(m_picker->GetRecord(), Nation(1));
    EXPECT_EQ(m_label->GetLabelText(), name);
    EXPECT_TRUE(m_box->GetValue());
    EXPECT_TRUE(m_label->GetFont().GetUnderlined());

    m_picker->SetRecord(nullptr);
    EXPECT_EQ(m_picker->GetRecord(), nullptr);
    EXPECT_EQ(m_label->GetLabelText(), wxS("No Selection"));
    EXPECT_FALSE(m_box->GetValue());
    EXPECT_FALSE(m_label->GetFont().GetUnderlined());

    // A name is shown as it is, ampersands included.
    Language language;
    language.SetName(wxS("Fish & Chips"));
    m_picker->SetRecord(&language);
    EXPECT_EQ(m_label->GetLabelText(), wxS("Fish & Chips"));
    m_picker->SetRecord(nullptr);
    m_picker->SetFilter(Filter());
    EXPECT_EQ(recorder.Events().size(), 0u);
    TakeScreenshotIfAsked(wxS("record-picker"));
}

TEST_F(RecordPickerTest, OnlyTheUsersChoicesAreReported)
{
    m_picker->SetTable(m_nations);
    m_picker->SetRecord(Nation(0));
    EventRecorder recorder(m_panel, { RecordPickerChanged });

    // Unticking clears, even with nothing set; ticking without a search to
    // run sets nothing.
    ClickBox(false);
    ClickBox(true);
    EXPECT_EQ(m_label->GetLabelText(), wxS("No Selection"));
    EXPECT_EQ(m_picker->GetRecord(), nullptr);
    EXPECT_FALSE(m_box->GetValue());
    ClickBox(false);

    // A pick, the same pick again (no change to report), and a cancelled
    // search.
    PlaySearchDialog([this](SearchData&) { return Nation(1); });
    SendCommand(m_button, wxEVT_BUTTON);
    SendCommand(m_button, wxEVT_BUTTON);
    PlaySearchDialog([](SearchData&) { return nullptr; });
    SendCommand(m_button, wxEVT_BUTTON);

    const std::vector<DatabaseRecord*> expected = { nullptr, nullptr, Nation(1) };
    std::vector<DatabaseRecord*> reported;
    for (const RecordedEvent& event : recorder.Events()) {
        EXPECT_EQ(event.object, m_picker);
        EXPECT_EQ(event.id, m_picker->GetId());
        reported.push_back(Reported(event));
    }
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(m_dialogsShown, 3);
    EXPECT_EQ(m_picker->GetRecord(), Nation(1)) << "a cancelled search changes nothing";
    EXPECT_TRUE(m_box->GetValue());

    // Without a search to run the button does nothing.
    RecordPicker::SetSearchRunner(nullptr);
    SendCommand(m_button, wxEVT_BUTTON);
    EXPECT_EQ(recorder.Events().size(), expected.size());
}

// The box is ticked exactly while a record is set: ticking it asks for a
// record with the search, and stays clear when none is picked, never
// ticked beside "No Selection".
TEST_F(RecordPickerTest, TickingTheBoxAsksForARecord)
{
    m_picker->SetTable(m_nations);
    EventRecorder recorder(m_panel, { RecordPickerChanged });
    bool tickedWhileSearching = true;
    PlaySearchDialog([this, &tickedWhileSearching](SearchData&) -> DatabaseRecord* {
        tickedWhileSearching = m_box->GetValue();
        return nullptr;
    });
    ClickBox(true);
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_FALSE(tickedWhileSearching);
    EXPECT_FALSE(m_box->GetValue()) << "no record picked";
    EXPECT_EQ(m_label->GetLabelText(), wxS("No Selection"));
    EXPECT_EQ(recorder.Events().size(), 0u);

    PlaySearchDialog([this](SearchData&) { return Nation(1); });
    ClickBox(true);
    EXPECT_EQ(m_dialogsShown, 2);
    EXPECT_TRUE(m_box->GetValue());
    EXPECT_EQ(m_picker->GetRecord(), Nation(1));
    ASSERT_EQ(recorder.Events().size(), 1u);
    EXPECT_EQ(Reported(recorder.Events()[0]), Nation(1));

    // Without a search to run, ticking leaves the box clear.
    ClickBox(false);
    RecordPicker::SetSearchRunner(nullptr);
    ClickBox(true);
    EXPECT_FALSE(m_box->GetValue());
    EXPECT_EQ(m_picker->GetRecord(), nullptr);
}

TEST_F(RecordPickerTest, TheSearchKeepsWhatTheUserLeftUntilTheTableChanges)
{
    m_picker->SetTable(m_nations);
    PlaySearchDialog([this](SearchData& search) {
        EXPECT_EQ(search.GetTable(), m_nations);
        search.SetSearchText(wxS("lan"));
        search.SetSortKey(vex::FourCC("unid"));
        return Nation(0);
    });
    SendCommand(m_button, wxEVT_BUTTON);
    EXPECT_EQ(m_picker->GetSearch().GetSortKey(), vex::FourCC("unid"));
    // Confirming the record already picked reports nothing, and still keeps
    // the search as the user left it (seen when the dialog opens again).
    PlaySearchDialog([this](SearchData& search) {
        search.SetSearchText(wxS("land"));
        return Nation(0);
    });
    SendCommand(m_button, wxEVT_BUTTON);

    m_picker->SetTable(m_nations);
    wxString kept;
    PlaySearchDialog([&kept](SearchData& search) {
        kept = search.GetSearchText();
        return nullptr;
    });
    SendCommand(m_button, wxEVT_BUTTON);
    EXPECT_EQ(kept, wxS("land")) << "the same table again keeps the user's filter";

    BaseDatabaseTable* languages = Database::Get()->GetLanguageTable();
    m_picker->SetTable(languages);
    EXPECT_EQ(m_picker->GetSearch().GetTable(), languages);
    EXPECT_EQ(m_picker->GetSearch().GetResults().GetCount(), 0u);
    SendCommand(m_button, wxEVT_BUTTON);
    EXPECT_EQ(kept, wxString()) << "another table starts from its default filter";
}

TEST_F(RecordPickerTest, AClickOnTheNameAsksToShowTheRecord)
{
    m_picker->SetTable(m_nations);
    EventRecorder recorder(m_panel, { ShowRecordRequested, RecordPickerChanged });
    PressLabel();
    m_picker->SetRecord(Nation(1));
    PressLabel();
    ASSERT_EQ(recorder.Events().size(), 2u);
    EXPECT_EQ(recorder.Events()[0].type, ShowRecordRequested);
    EXPECT_EQ(Reported(recorder.Events()[0]), nullptr);
    EXPECT_EQ(recorder.Events()[1].type, ShowRecordRequested);
    EXPECT_EQ(Reported(recorder.Events()[1]), Nation(1));
}

// In a record panel: confirming the search on the nation already picked
// leaves the city and the database as they were; another nation is stored.
TEST_F(RecordPickerTest, ARecordPanelStoresOnlyAPickOfAnotherRecord)
{
    auto* panel = new CityPanel(m_panel);
    m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
    m_panel->Layout();
    City* city = Database::Get()->GetCityTable()->GetAt(0);
    ASSERT_NE(city, nullptr);
    city->SetNation(dynamic_cast<::Nation*>(Nation(0)));
    panel->SetRecord(city);
    auto* picker = dynamic_cast<RecordPicker*>(panel->FindWindow(XRCID("Nation")));
    ASSERT_NE(picker, nullptr);
    wxWindow* button = picker->FindWindow(XRCID("SelectRecordButton"));
    ASSERT_NE(button, nullptr);
    Database::Get()->SetModified(false);

    DatabaseRecord* picked = Nation(0);
    RecordPicker::SetSearchRunner([&picked](wxWindow*, SearchData& search) {
        search.SetSelectedRecord(picked);
        return true;
    });
    SendCommand(button, wxEVT_BUTTON);
    EXPECT_EQ(city->GetNation(), Nation(0));
    EXPECT_FALSE(Database::Get()->IsModified());

    picked = Nation(1);
    SendCommand(button, wxEVT_BUTTON);
    EXPECT_EQ(city->GetNation(), Nation(1));
    EXPECT_TRUE(Database::Get()->IsModified());
    Database::Get()->SetModified(false);
}
