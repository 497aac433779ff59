/*
 * Checks the tree of a record's sections and the area that shows one section's panel at a time.
 * Test records list their sections and may hold another record, whose sections form a nested
 * group. SetRecord fills the tree and selects an item silently, while a choice made in the tree is
 * sent later as a SectionSelected event, which the fixture logs as record and section pairs. Tests
 * therefore flush events before they read what was sent. The last test covers the panel area by
 * itself.
 */
#include "core/DBSectionArray.h"
#include "editor/base/EditorEvents.h"
#include "editor/frame/SectionClientData.h"
#include "editor/frame/SectionPanel.h"
#include "editor/frame/SectionsTreeCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "gui/StandInPanel.h"
#include "support/TestRecord.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <utility>
#include <vector>

namespace {
// The test records use the code itself as the title, so kDetails shows in the tree as "clbd".
constexpr uint32_t kDetails = vex::FourCC("clbd");
constexpr uint32_t kFinance = vex::FourCC("clbf");
constexpr uint32_t kTeamDetails = vex::FourCC("temd");
constexpr uint32_t kTeamStaff = vex::FourCC("tems");

// A record with two sections of its own and, optionally, the group of a
// record it holds (as a club holds its teams).
class SectionedRecord : public TestRecord
{
public:
    // The first code is the default section. The held record is not owned and has to outlive this
    // one.
    SectionedRecord(const wxString& name, std::vector<uint32_t> sections, SectionedRecord* held = nullptr)
        : m_sections(std::move(sections))
        , m_held(held)
    {
        m_name = name;
        m_hasName = true;
    }

    // Adds one entry per code, then a group filled by the held record itself. For the club below
    // that is details, finance and a group with the team's two sections.
    bool GetSections(DBSectionArray& sections) const override
    {
        for (uint32_t code : m_sections)
            sections.Add(new DatabaseRecordSection(Title(code), code, vex::kNullCode));
        if (m_held != nullptr) {
            auto* group = new DBSectionArray(m_held);
            m_held->GetSections(*group);
            sections.Add(group);
        }
        return true;
    }
    // Without sections there is no default, and the null code says so.
    uint32_t GetDefaultSection() const override
    {
        return m_sections.empty() ? vex::kNullCode : m_sections[0];
    }

    static wxString Title(uint32_t code)
    {
        // Unpacks the code from its highest byte down and closes it with a zero: kFinance gives
        // 'c', 'l', 'b', 'f'.
        const char text[] = { char(code >> 24), char(code >> 16), char(code >> 8), char(code), 0 };
        return wxString::FromAscii(text);
    }

private:
    std::vector<uint32_t> m_sections;
    SectionedRecord* m_held;
};

class SectionsTreeCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("tree"));
        m_tree = new SectionsTreeCtrl(m_frame, wxID_ANY);
        m_tree->Bind(SectionSelected, [this](wxCommandEvent& event) {
            auto* data = dynamic_cast<SectionClientData*>(event.GetClientObject());
            // A failing ASSERT returns from this handler only; the test that caused the event goes
            // on.
            ASSERT_NE(data, nullptr);
            m_sent.emplace_back(data->GetRecord(), data->GetSection());
        });
        m_frame->Show();
    }
    // The tree is a child of the frame and goes with it.
    void TearDown() override { m_frame->Destroy(); }

    // The text of the selected item and of its parent; empty when none.
    std::pair<wxString, wxString> Selected() const
    {
        const wxTreeItemId item = m_tree->GetSelection();
        if (!item.IsOk())
            return {};
        const wxTreeItemId parent = m_tree->GetItemParent(item);
        return { m_tree->GetItemText(item), parent.IsOk() ? m_tree->GetItemText(parent) : wxString() };
    }
    // Counts from 0 and gives an invalid item when there are too few children. The cookie keeps
    // the place between the calls.
    wxTreeItemId Child(const wxTreeItemId& parent, size_t index) const
    {
        wxTreeItemIdValue cookie;
        wxTreeItemId child = m_tree->GetFirstChild(parent, cookie);
        while (index-- > 0 && child.IsOk())
            child = m_tree->GetNextChild(parent, cookie);
        return child;
    }

    wxFrame* m_frame = nullptr;
    SectionsTreeCtrl* m_tree = nullptr;
    std::vector<std::pair<DatabaseRecord*, uint32_t>> m_sent;
    // Declared before the club, which points to it, so that it is destroyed after it.
    SectionedRecord m_team { wxS("Reserves"), { kTeamDetails, kTeamStaff } };
    SectionedRecord m_club { wxS("Tamsworth"), { kDetails, kFinance }, &m_team };
};
}

TEST_F(SectionsTreeCtrlTest, TheTreeHoldsTheOwnersSectionsAndAGroupPerHeldRecord)
{
    m_tree->SetRecord(&m_club, &m_club, kFinance);
    const wxTreeItemId root = m_tree->GetRootItem();
    ASSERT_TRUE(root.IsOk());
    EXPECT_EQ(m_tree->GetItemText(root), wxS("Tamsworth"));
    // Two sections of the club's own and one group for the team; the team's sections are not
    // counted, as the count does not go deeper.
    EXPECT_EQ(m_tree->GetChildrenCount(root, false), 3u);
    EXPECT_EQ(m_tree->GetItemText(Child(root, 2)), wxS("Reserves"));
    EXPECT_EQ(m_tree->GetChildrenCount(Child(root, 2), false), 2u);
    EXPECT_TRUE(m_tree->IsExpanded(root));
    EXPECT_TRUE(m_tree->IsExpanded(Child(root, 2)));
    EXPECT_EQ(Selected(), std::make_pair(wxString(wxS("clbf")), wxString(wxS("Tamsworth"))));
    EXPECT_TRUE(m_sent.empty());
}

// Which item a showing selects, and that filling the tree never reports.
TEST_F(SectionsTreeCtrlTest, ShowingARecordSelectsItsSectionItemAndSendsNothing)
{
    // With no section items to select, the root itself is expected to be selected.
    SectionedRecord bare(wxS("Bare"), {});
    const struct
    {
        const char* name;
        DatabaseRecord* owner;
        DatabaseRecord* shown;
        uint32_t section;
        std::pair<wxString, wxString> selected;
        uint32_t current;
    } cases[] = {
        { "a held record's section", &m_club, &m_team, kTeamStaff, { wxS("tems"), wxS("Reserves") },
            kTeamStaff },
        { "the owner's default", &m_club, &m_club, vex::kNullCode, { wxS("clbd"), wxS("Tamsworth") },
            kDetails },
        // The club's own items stay unselected when its team is shown.
        { "a section the shown record lacks", &m_club, &m_team, kFinance, {}, kFinance },
        { "a record without sections", &bare, &bare, vex::kNullCode, { wxS("Bare"), wxString() },
            vex::kNullCode },
        { "no owner", nullptr, nullptr, kDetails, {}, kDetails },
    };
    for (const auto& test : cases) {
        // One tree serves all the cases, so each also shows that nothing of the case before is
        // left.
        m_tree->SetRecord(test.owner, test.shown, test.section);
        EXPECT_EQ(Selected(), test.selected) << test.name;
        // The section asked for is kept even when no item matches: kFinance for the team and
        // kDetails without an owner both stay current with nothing selected.
        EXPECT_EQ(m_tree->GetCurrentSection(), test.current) << test.name;
        EXPECT_EQ(m_tree->GetOwnerRecord(), test.owner) << test.name;
    }
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(SectionsTreeCtrlTest, ChoosingAnItemSendsItsRecordAndSection)
{
    m_tree->SetRecord(&m_club, &m_club, kDetails);
    const wxTreeItemId root = m_tree->GetRootItem();
    // In turn: the team's staff, the club, the team's group and the club's finance. An item that
    // stands for a record sends that record's default section, so the root gives kDetails and the
    // group kTeamDetails.
    for (const wxTreeItemId& item : { Child(Child(root, 2), 1), root, Child(root, 2), Child(root, 1) }) {
        m_tree->SelectItem(item);
        // Flushed after each choice, since choices made in a row would be sent as one.
        FlushEvents();
    }
    const std::vector<std::pair<DatabaseRecord*, uint32_t>> expected = { { &m_team, kTeamStaff },
        { &m_club, kDetails }, { &m_team, kTeamDetails }, { &m_club, kFinance } };
    EXPECT_EQ(m_sent, expected);
    EXPECT_EQ(m_tree->GetCurrentSection(), kFinance);
}

// The owner rebuilds the tree when it hears of a choice, so the choice is
// sent only after the toolkit's handler that made it has returned: never
// while the choosing goes on, once for choices made in a row, and not at
// all when the tree was rebuilt meanwhile.
TEST_F(SectionsTreeCtrlTest, AChoiceIsSentAfterTheChoosingHandlerReturned)
{
    m_tree->SetRecord(&m_club, &m_club, kDetails);
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) {
        // Passes the event on to the tree's own handling, which would otherwise not see the
        // choice.
        event.Skip();
        EXPECT_TRUE(m_sent.empty()) << "nothing is sent inside the toolkit's handler";
    });
    const wxTreeItemId root = m_tree->GetRootItem();
    // Two choices with no flush between them: finance is overtaken by the team's staff and is
    // never sent.
    m_tree->SelectItem(Child(root, 1));
    m_tree->SelectItem(Child(Child(root, 2), 1));
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(m_tree->GetCurrentSection(), kTeamStaff) << "the tree knows its choice at once";
    FlushEvents();
    EXPECT_EQ(m_sent, (std::vector<std::pair<DatabaseRecord*, uint32_t>> { { &m_team, kTeamStaff } }));

    m_sent.clear();
    m_tree->SelectItem(Child(root, 0));
    // Refills the tree while the choice above is still waiting to be sent.
    m_tree->SetRecord(&m_club, &m_team, kTeamDetails);
    FlushEvents();
    EXPECT_TRUE(m_sent.empty()) << "a rebuild drops the choice not yet sent";
    EXPECT_EQ(Selected(), std::make_pair(wxString(wxS("temd")), wxString(wxS("Reserves"))));
}

TEST_F(SectionsTreeCtrlTest, ATreeThatOpensAFreedRecordIsEmptied)
{
    TestRecord unrelated;
    m_tree->SetRecord(&m_club, &m_club, kDetails);
    m_tree->ReleaseRecord(&unrelated);
    m_tree->ReleaseRecord(nullptr);
    // The club, its two sections, the team's group and its two sections make six. Releasing a
    // record that is not in the tree, or null, changes nothing.
    EXPECT_EQ(m_tree->GetCount(), 6u);
    // The team is merely held by the shown club, yet the whole tree is emptied, because some of
    // its items stand for the team.
    m_tree->ReleaseRecord(&m_team);
    EXPECT_EQ(m_tree->GetCount(), 0u);
    EXPECT_EQ(m_tree->GetOwnerRecord(), nullptr);
    EXPECT_EQ(m_tree->GetShownRecord(), nullptr);
    EXPECT_TRUE(m_sent.empty());
}

TEST(SectionPanelTest, TheAreaShowsOnePanelAndHidesTheOneThatGivesWay)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("area"));
    auto* area = new SectionPanel;
    ASSERT_TRUE(area->Create(frame));
    auto* first = new StandInPanel(area, 4, vex::kNullCode);
    auto* second = new StandInPanel(area, 9, vex::kNullCode);
    // Both start hidden, so being shown later is the work of SetPanel.
    first->Hide();
    second->Hide();
    TestRecord record;
    // The first panel alone gets a record, which lets the checks tell whose record the area
    // reports.
    first->SetRecord(&record);

    area->SetPanel(first);
    EXPECT_EQ(area->GetCurrentPanel(), first);
    EXPECT_EQ(area->GetCurrentRecord(), &record);
    EXPECT_TRUE(first->IsShown());
    // Setting the same panel again must not add it to the sizer a second time.
    area->SetPanel(first);
    EXPECT_EQ(area->GetSizer()->GetItemCount(), 1u);

    area->SetPanel(second);
    EXPECT_FALSE(first->IsShown());
    EXPECT_TRUE(second->IsShown());
    EXPECT_EQ(area->GetSizer()->GetItemCount(), 1u);
    EXPECT_EQ(area->GetCurrentRecord(), nullptr);

    area->SetPanel(nullptr);
    EXPECT_FALSE(second->IsShown());
    EXPECT_EQ(area->GetCurrentPanel(), nullptr);
    EXPECT_EQ(area->GetSizer()->GetItemCount(), 0u);
    // A panel that gave way is hidden but stays a child of the area, so it can be shown again and
    // is destroyed with the frame.
    EXPECT_EQ(first->GetParent(), area);
    frame->Destroy();
}
