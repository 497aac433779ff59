/*
 * Drives a DBRecordListBox inside a bare frame and compares its lines, its current record and the
 * events it sends. Records are fixture members or locals handed over by address, so the tests can
 * rename one behind the list's back. A handler bound to the box collects the record of each
 * RecordListSelected event in m_sent, which tells a user's choice from a selection made by code.
 */
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/frame/DBRecordListBox.h"
#include "gui/GuiTestHelpers.h"
#include "support/TestRecord.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <vector>

namespace {
// A record with a fixed name whose answer to CanRemoveBookmark is chosen at construction. The
// default lets the list drop it; passing false makes it resist RemoveCurrent and Clear(false).
class NamedRecord : public TestRecord
{
public:
    explicit NamedRecord(const wxString& name, bool removable = true)
        : m_removable(removable)
    {
        m_name = name;
        m_hasName = true;
    }
    bool CanRemoveBookmark() const override { return m_removable; }

private:
    bool m_removable;
};

class DBRecordListBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("recent"));
        m_box = new DBRecordListBox(m_frame, wxID_ANY);
        // The record travels as the event's client object, so the handler casts it back before
        // reading it. A failed cast ends the handler, and nothing is added to m_sent.
        m_box->Bind(RecordListSelected, [this](wxCommandEvent& event) {
            auto* data = dynamic_cast<DBRecordClientData*>(event.GetClientObject());
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(event.GetEventObject(), m_box);
            m_sent.push_back(data->GetRecord());
        });
    }
    void TearDown() override { m_frame->Destroy(); }

    // The lines as shown, the selected one marked with a star.
    std::vector<wxString> Lines() const
    {
        std::vector<wxString> lines;
        for (unsigned int i = 0; i < m_box->GetCount(); ++i)
            lines.push_back(
                m_box->GetString(i) + (m_box->IsSelected(static_cast<int>(i)) ? wxS("*") : wxS("")));
        return lines;
    }

    wxFrame* m_frame = nullptr;
    DBRecordListBox* m_box = nullptr;
    std::vector<DatabaseRecord*> m_sent;
    NamedRecord m_city { wxS("Tamsworth") };
    NamedRecord m_club { wxS("Harrowgate") };
    NamedRecord m_search { wxS("Search"), false };
};
}

TEST_F(DBRecordListBoxTest, AddingARecordAgainRefreshesItsOneLineAndSelectsIt)
{
    m_box->AddRecord(&m_city);
    m_box->AddRecord(&m_club);
    EXPECT_EQ(Lines(), (std::vector<wxString> { wxS("Tamsworth"), wxS("Harrowgate*") }));
    m_city.m_name = wxS("Tamworth");
    m_box->AddRecord(&m_city);
    // A null record adds no line and leaves the selection where it was.
    m_box->AddRecord(nullptr);
    EXPECT_EQ(Lines(), (std::vector<wxString> { wxS("Tamworth*"), wxS("Harrowgate") }));
    EXPECT_EQ(m_box->GetCurrentRecord(), &m_city);
    // Selecting through AddRecord is silent, unlike a choice made by the user.
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(DBRecordListBoxTest, ClearingKeepsTheRecordsThatRefuseRemovalInOrder)
{
    NamedRecord pinned(wxS("Pinned"), false);
    DBRecordArray records;
    for (DatabaseRecord* record : std::vector<DatabaseRecord*> { &m_search, &m_city, &pinned, &m_club })
        records.Add(record);
    m_box->SetRecords(records);
    // SetRecords leaves the last record selected.
    EXPECT_EQ(Lines().back(), wxS("Harrowgate*"));

    m_box->Clear(false);
    EXPECT_EQ(Lines(), (std::vector<wxString> { wxS("Search"), wxS("Pinned") }));
    // The selected record was one of those removed, and the selection does not pass to a remaining
    // line.
    EXPECT_EQ(m_box->GetCurrentRecord(), nullptr);
    // With true even the records that refuse removal go.
    m_box->Clear(true);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(m_box->GetRecords().GetCount(), 0u);
}

TEST_F(DBRecordListBoxTest, RemovingTheCurrentEntryNeedsARecordThatAllowsIt)
{
    // Nothing is current yet, so this must do nothing.
    m_box->RemoveCurrent();
    m_box->AddRecord(&m_city);
    m_box->AddRecord(&m_search);
    // Search was added last and is current, but it refuses removal, so both lines stay.
    m_box->RemoveCurrent();
    EXPECT_EQ(Lines(), (std::vector<wxString> { wxS("Tamsworth"), wxS("Search*") }));

    m_box->SelectRecord(&m_city);
    m_box->RemoveCurrent();
    EXPECT_EQ(Lines(), (std::vector<wxString> { wxS("Search") }));
    EXPECT_EQ(m_box->GetCurrentRecord(), nullptr);

    // The current record is forgotten even when it was never listed.
    m_box->SelectRecord(&m_club);
    EXPECT_EQ(m_box->GetCurrentRecord(), nullptr);
    m_box->AddRecord(&m_club);
    m_box->RemoveRecord(&m_club);
    EXPECT_EQ(m_box->GetCurrentRecord(), nullptr);
    m_box->AddRecord(&m_city);
    // Unselect drops the star and the current record but keeps both lines.
    m_box->Unselect();
    EXPECT_EQ(Lines(), (std::vector<wxString> { wxS("Search"), wxS("Tamsworth") }));
    EXPECT_EQ(m_box->GetCurrentRecord(), nullptr);
}

TEST_F(DBRecordListBoxTest, ChoosingALineSendsItsRecordOnce)
{
    m_box->AddRecord(&m_city);
    m_box->AddRecord(&m_club);
    m_box->SetSelection(0);
    // SetSelection sends no event of its own, so the command is sent by hand, as a click would.
    SendCommand(m_box, wxEVT_LISTBOX, 0);
    EXPECT_EQ(m_sent, std::vector<DatabaseRecord*> { &m_city });
    EXPECT_EQ(m_box->GetCurrentRecord(), &m_city);
    // A list box event without a line adds nothing to m_sent.
    SendCommand(m_box, wxEVT_LISTBOX, wxNOT_FOUND);
    EXPECT_EQ(m_sent.size(), 1u);
}
