#include "editor/frame/RecordPanelCache.h"
#include "core/EditorRecord.h"
#include "editor/help/EditorPanel.h"
#include "gui/EditorDataFixture.h"
#include "gui/GuiTestHelpers.h"
#include "gui/StandInPanel.h"
#include "support/TestRecord.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>
#include <vector>

namespace {
constexpr int kClub = 4;
constexpr int kCity = 9;
constexpr uint32_t kClubDetails = vex::FourCC("clbd");
constexpr uint32_t kClubFinance = vex::FourCC("clbf");
constexpr uint32_t kCityDetails = vex::FourCC("ctyd");

class RecordPanelCacheTest : public EditorDataFixture
{
protected:
    void SetUp() override
    {
        EditorDataFixture::SetUp();
        ASSERT_TRUE(LoadResources());
        RecordPanelCache::Get().Clear();
        m_parent = new wxFrame(nullptr, wxID_ANY, wxS("panels"));
        // The counter is static and outlives a test, so it goes back to zero here and the tests
        // can expect absolute counts.
        StandInPanel::built = 0;
    }
    void TearDown() override
    {
        // The cache is emptied while the panels' parent still exists, before the frame takes its
        // children down with it.
        RecordPanelCache::Get().Clear();
        m_parent->Destroy();
        EditorDataFixture::TearDown();
    }

    RecordPanelCache& Cache() { return RecordPanelCache::Get(); }

    wxFrame* m_parent = nullptr;
};
}

TEST_F(RecordPanelCacheTest, APanelIsBuiltOnceForItsPairAndReusedAfterwards)
{
    // Two sections of one type give two cache entries: the four requests below make two builds,
    // and the request after Clear makes the third.
    StandInPanels<kClubDetails> details(kClub, kClubDetails);
    StandInPanels<kClubFinance> finance(kClub, kClubFinance);

    DatabaseRecordPanel* first = Cache().GetPanel(kClub, kClubDetails, m_parent);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetParent(), m_parent);
    EXPECT_EQ(Cache().GetPanel(kClub, kClubDetails, m_parent), first);
    DatabaseRecordPanel* other = Cache().GetPanel(kClub, kClubFinance, m_parent);
    EXPECT_NE(other, first);
    EXPECT_EQ(Cache().GetPanel(kClub, kClubFinance, m_parent), other);
    EXPECT_EQ(StandInPanel::built, 2);
    EXPECT_EQ(Cache().GetCount(), 2u);

    // Emptied, the cache builds again even for a pair it had.
    Cache().Clear();
    // FindPanel only looks and does not build: the count goes from 2 to 3 with the single GetPanel
    // that follows.
    EXPECT_EQ(Cache().FindPanel(kClub, kClubDetails), nullptr);
    // Only a non-null result is checked, because a new panel may get the address of an old one;
    // the count proves the rebuild.
    EXPECT_NE(Cache().GetPanel(kClub, kClubDetails, m_parent), nullptr);
    EXPECT_EQ(StandInPanel::built, 3);
}

// A panel class serving one type whose panel answers a single section
// fits only that section: any other section builds another panel each time.
TEST_F(RecordPanelCacheTest, APanelFitsTheSectionItAnswersOrEverySectionForNull)
{
    StandInPanels<kCityDetails> cities(kCity);
    DatabaseRecordPanel* details = Cache().GetPanel(kCity, kCityDetails, m_parent);
    EXPECT_EQ(Cache().GetPanel(kCity, kCityDetails, m_parent), details);
    // The city panel answers kCityDetails, so neither request for kClubDetails can reuse what is
    // cached. One build for the details and one for each of these two requests make the 3 below.
    DatabaseRecordPanel* elsewhere = Cache().GetPanel(kCity, kClubDetails, m_parent);
    DatabaseRecordPanel* again = Cache().GetPanel(kCity, kClubDetails, m_parent);
    EXPECT_NE(elsewhere, details);
    EXPECT_NE(again, elsewhere);
    EXPECT_EQ(StandInPanel::built, 3);

    // A "NULL" panel serves every section and is told each one, new or cached.
    auto* editor = dynamic_cast<EditorPanel*>(Cache().GetPanel(2, vex::FourCC("edtd"), m_parent));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Cache().GetPanel(2, vex::FourCC("edth"), m_parent), editor);
    StandInPanels<> clubs(kClub);
    auto* club = static_cast<StandInPanel*>(Cache().GetPanel(kClub, kClubDetails, m_parent));
    Cache().GetPanel(kClub, kClubFinance, m_parent);
    // The list holds one entry from the request that built the panel and one from the request that
    // found it cached, in the order asked.
    EXPECT_EQ(club->pages, (std::vector<uint32_t> { kClubDetails, kClubFinance }));
}

TEST_F(RecordPanelCacheTest, APairWithoutAPanelClassGetsNothingAndKeepsNothing)
{
    const struct
    {
        int type;
        // The pairs include a type used elsewhere with a section that has no panel, so a match on
        // the type alone is not enough.
        uint32_t section;
    } pairs[] = { { 0, vex::kNullCode }, { 7, vex::FourCC("temd") }, { 18, vex::kNullCode },
        { 19, kClubDetails }, { kClub, vex::FourCC("zzzz") }, { 1000, kClubDetails } };
    for (const auto& pair : pairs) {
        EXPECT_EQ(Cache().GetPanel(pair.type, pair.section, m_parent), nullptr) << pair.type;
        // The count is read after each request, so a null result stored as an entry would show up
        // at the pair that caused it.
        EXPECT_EQ(Cache().GetCount(), 0u) << pair.type;
    }
}

TEST_F(RecordPanelCacheTest, APanelDestroyedWithItsWindowLeavesTheCache)
{
    StandInPanels<> clubs(kClub);
    wxFrame* other = new wxFrame(nullptr, wxID_ANY, wxS("other"));
    ASSERT_NE(Cache().GetPanel(kClub, kClubDetails, other), nullptr);
    other->Destroy();
    // Destroying a top-level window only queues it for deletion, so the events must run before the
    // frame and its child panel are really gone.
    FlushEvents();
    EXPECT_EQ(Cache().FindPanel(kClub, kClubDetails), nullptr);
    EXPECT_NE(Cache().GetPanel(kClub, kClubDetails, m_parent), nullptr);
}

TEST_F(RecordPanelCacheTest, OnlyThePanelsShowingARecordLetGoOfIt)
{
    StandInPanels<> clubs(kClub);
    StandInPanels<> cities(kCity);
    TestRecord kept;
    TestRecord freed;
    DatabaseRecordPanel* club = Cache().GetPanel(kClub, kClubDetails, m_parent);
    DatabaseRecordPanel* city = Cache().GetPanel(kCity, kCityDetails, m_parent);
    club->SetRecord(&freed);
    city->SetRecord(&kept);

    Cache().ReleaseRecord(&freed);
    EXPECT_EQ(club->GetRecord(), nullptr);
    EXPECT_EQ(city->GetRecord(), &kept);
    // The club panel has no record by now, so a null argument matches what it holds; the city
    // panel must still keep its own record.
    Cache().ReleaseRecord(nullptr);
    EXPECT_EQ(city->GetRecord(), &kept);
}

TEST(DatabaseRecordPanelTest, EnableSizerWindowsSwitchesTheWindowsOfOneSizerOnly)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("rows"));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* label = new wxStaticText(frame, wxID_ANY, wxS("Name"));
    auto* value = new wxStaticText(frame, wxID_ANY, wxS("value"));
    auto* inner = new wxStaticText(frame, wxID_ANY, wxS("nested"));
    auto* nested = new wxBoxSizer(wxVERTICAL);
    nested->Add(inner);
    row->Add(label);
    // A spacer is a sizer item without a window, so the walk over the items has to pass over it.
    row->AddSpacer(5);
    row->Add(value);
    row->Add(nested);
    auto* loose = new wxStaticText(frame, wxID_ANY, wxS("loose"));
    frame->SetSizer(row);

    // Any window of the row names the row: passing value also disables label, while inner belongs
    // to the nested sizer and is left alone.
    DatabaseRecordPanel::EnableSizerWindows(value, false);
    // IsThisEnabled reads the window's own state, whereas IsEnabled would also depend on its
    // parents.
    EXPECT_FALSE(label->IsThisEnabled());
    EXPECT_FALSE(value->IsThisEnabled());
    EXPECT_TRUE(inner->IsThisEnabled());
    DatabaseRecordPanel::EnableSizerWindows(label, true);
    EXPECT_TRUE(value->IsThisEnabled());

    // A window in no sizer, or a null one, leaves everything as it was, the row enabled just
    // before included.
    DatabaseRecordPanel::EnableSizerWindows(loose, false);
    DatabaseRecordPanel::EnableSizerWindows(nullptr, false);
    EXPECT_TRUE(loose->IsThisEnabled());
    EXPECT_TRUE(label->IsThisEnabled());
    frame->Destroy();
}

namespace {
DatabaseRecordPanel* MakeNothing(wxWindow*, int)
{
    return nullptr;
}

// The cache's factory table, put back when the test ends however it ends.
struct SavedFactories
{
    // This is a copy of the table, so replacing the cache's factories does not alter it.
    std::vector<RecordPanelFactory> saved = RecordPanelCache::Get().GetFactories();
    ~SavedFactories() { RecordPanelCache::Get().SetFactories(saved); }
};
}

// Built ahead, every pair of the table gets its panel once, hidden, in the
// table's order; a factory that builds nothing is not asked again until
// the cache is emptied, and showing a section afterwards builds nothing.
TEST_F(RecordPanelCacheTest, BuildingAheadBuildsEachMissingPanelOnceHidden)
{
    // Declared before the table is replaced, so it saves the original; its destructor also runs
    // when a failed ASSERT leaves the test early.
    const SavedFactories saved;
    Cache().SetFactories({ { kClub, kClubDetails, &MakeStandInPanel<kClubDetails> },
        { kClub, vex::FourCC("clbz"), &MakeNothing }, { kClub, kClubFinance, &MakeStandInPanel<kClubFinance> },
        { kCity, vex::kNullCode, &MakeStandInPanel<vex::kNullCode> } });
    DatabaseRecordPanel* shown = Cache().GetPanel(kClub, kClubFinance, m_parent);

    int calls = 0;
    // The first call builds the club details; the second passes the factory that gives null and
    // the cached finance panel and builds the city; the third returns false, so calls ends at 2.
    // The limit of 10 stops the loop should the cache keep returning true.
    while (Cache().BuildNextAhead(m_parent) && calls < 10)
        ++calls;
    EXPECT_EQ(calls, 2) << "club details and the city; finance was cached";
    EXPECT_EQ(StandInPanel::built, 3);
    EXPECT_FALSE(Cache().BuildNextAhead(m_parent));
    DatabaseRecordPanel* details = Cache().FindPanel(kClub, kClubDetails);
    // The city's entry has the null section, so its panel is found under a section the table does
    // not name.
    DatabaseRecordPanel* city = Cache().FindPanel(kCity, kCityDetails);
    ASSERT_NE(details, nullptr);
    ASSERT_NE(city, nullptr);
    EXPECT_FALSE(details->IsShown());
    EXPECT_FALSE(city->IsShown());
    EXPECT_EQ(details->GetParent(), m_parent);
    EXPECT_EQ(Cache().GetPanel(kClub, kClubDetails, m_parent), details);
    EXPECT_EQ(Cache().GetPanel(kClub, kClubFinance, m_parent), shown);
    EXPECT_EQ(StandInPanel::built, 3);

    // Emptied (a load, a change of language), the cache builds ahead again.
    Cache().Clear();
    // The first missing pair in the table is again the club details, which brings the count from 3
    // to 4.
    EXPECT_TRUE(Cache().BuildNextAhead(m_parent));
    EXPECT_NE(Cache().FindPanel(kClub, kClubDetails), nullptr);
    EXPECT_EQ(StandInPanel::built, 4);
}
