#include "panels/clubs/ClubPanelFixture.h"

#include "core/ShortDate.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/DateClientData.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/RecordPicker.h"
#include "editor/search/PropertiedClientData.h"
#include "editor/search/PropertiedListCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "panels/clubs/ClubAffiliationsPanel.h"
#include "world/Club.h"
#include "world/ClubLink.h"
#include "world/ClubLinkTable.h"

#include <wx/button.h>
#include <wx/checkbox.h>

namespace {

// The six flag boxes with the link's getter of each.
const struct
{
    const char* name;
    bool (ClubLink::*get)() const;
} kFlags[] = {
    { "MoveFreely", &ClubLink::GetMoveFreely },
    { "GoOnLoan", &ClubLink::GetGoOnLoan },
    { "FirstOption", &ClubLink::GetFirstOption },
    { "PlayFriendlies", &ClubLink::GetPlayFriendlies },
    { "SameBoard", &ClubLink::GetSameBoard },
    { "FinancialHelp", &ClubLink::GetFinancialHelp },
};

class ClubAffiliationsPanelTest : public ClubPanelFixture
{
protected:
    void SetUp() override
    {
        ClubPanelFixture::SetUp();
        m_affiliations = Place(new ClubAffiliationsPanel(m_panel));
        m_list = Find<PropertiedListCtrl>(m_affiliations, "Affiliations");
        m_add = Find<wxButton>(m_affiliations, "AddAffiliation");
        m_delete = Find<wxButton>(m_affiliations, "DeleteAffiliation");
        m_club = Find<RecordPicker>(m_affiliations, "AffiliatedClub");
        m_isMain = Find<wxCheckBox>(m_affiliations, "IsMainClub");
        m_date = Find<DatePanel>(m_affiliations, "StartDate");
        ASSERT_TRUE(m_list != nullptr && m_add != nullptr && m_delete != nullptr && m_club != nullptr
            && m_isMain != nullptr && m_date != nullptr);
    }

    // A link of the built database between two clubs, which the test may
    // change: put back as it was when the test ends.
    ClubLink* BuiltLink()
    {
        const ClubLinkTable& links = *Database::Get()->GetClubLinkTable();
        for (size_t i = 0; i < links.GetCount(); ++i) {
            ClubLink* link = links.GetAt(i);
            if (link->GetMainClub() != nullptr && link->GetLinkedClub() != nullptr
                && link->GetMainClub() != link->GetLinkedClub())
                return link;
        }
        return nullptr;
    }

    // Selects the link's row as a click does.
    void Select(ClubLink* link)
    {
        ASSERT_GE(m_list->SelectObject(link), 0);
        PropertiedClientData data(link);
        SendControlEvent(m_list, PropertiedListSelected, 0, &data);
    }

    void Pick(Club* club)
    {
        m_club->SetRecord(club);
        DBRecordClientData data;
        data.SetRecord(club);
        SendControlEvent(m_club, RecordPickerChanged, 0, &data);
    }

    void Tick(const char* name, bool ticked)
    {
        auto* box = Find<wxCheckBox>(m_affiliations, name);
        ASSERT_NE(box, nullptr) << name;
        box->SetValue(ticked);
        SendCommand(box, wxEVT_CHECKBOX, ticked ? 1 : 0);
    }

    static bool Lists(const Club* club, const ClubLink* link)
    {
        for (size_t i = 0; i < club->GetClubLinkCount(); ++i)
            if (club->GetClubLinkAt(i) == link)
                return true;
        return false;
    }

    wxString Cell(const ClubLink* link, int column) const
    {
        return m_list->GetItemText(m_list->FindObjectRow(link), column);
    }

    // No link is current: "DeleteAffiliation" and every detail control are
    // disabled and show no club, clear boxes and the null date.
    void ExpectNoLinkSelected() const
    {
        EXPECT_FALSE(m_delete->IsThisEnabled());
        EXPECT_FALSE(m_club->IsThisEnabled());
        EXPECT_EQ(m_club->GetRecord(), nullptr);
        EXPECT_FALSE(m_isMain->IsThisEnabled());
        EXPECT_FALSE(m_isMain->GetValue());
        EXPECT_FALSE(m_date->IsThisEnabled());
        EXPECT_TRUE(m_date->GetDate().IsNull());
        for (const auto& flag : kFlags) {
            auto* box = Find<wxCheckBox>(m_affiliations, flag.name);
            EXPECT_FALSE(box->IsThisEnabled()) << flag.name;
            EXPECT_FALSE(box->GetValue()) << flag.name;
        }
    }

    ClubAffiliationsPanel* m_affiliations = nullptr;
    PropertiedListCtrl* m_list = nullptr;
    wxButton* m_add = nullptr;
    wxButton* m_delete = nullptr;
    RecordPicker* m_club = nullptr;
    wxCheckBox* m_isMain = nullptr;
    DatePanel* m_date = nullptr;
};

} // namespace

// The same link in both clubs' lists: from the main club the other club is
// the linked one and "IsMainClub" is ticked, from the linked club the other
// club is the main one and the box is clear, in the list's columns as in
// the details; the date and flags are the same from both ends. Neither
// showing nor selecting a row is an edit: the database stays unmodified.
TEST_F(ClubAffiliationsPanelTest, ALinkIsSeenFromEitherClub)
{
    ClubLink* link = BuiltLink();
    ASSERT_NE(link, nullptr);
    Club* main = link->GetMainClub();
    Club* linked = link->GetLinkedClub();
    const ShortDate start(40, 1998);
    link->SetStartDate(start);
    link->SetFirstOption(true);
    link->SetSameBoard(false);
    Database* db = Database::Get();
    const struct
    {
        Club* shown;
        Club* other;
        bool isMain;
    } ends[] = { { main, linked, true }, { linked, main, false } };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.isMain ? "from the main club" : "from the linked club");
        db->SetModified(false);
        m_affiliations->SetRecord(end.shown);
        EXPECT_EQ(m_list->GetItemCount(), static_cast<int>(end.shown->GetClubLinkCount()));
        wxString otherName;
        end.other->GetName(otherName);
        EXPECT_EQ(Cell(link, 0), otherName);
        EXPECT_EQ(Cell(link, 1), end.isMain ? wxS("Yes") : wxS("No"));
        ExpectNoLinkSelected();
        EXPECT_FALSE(db->IsModified());

        Select(link);
        EXPECT_FALSE(db->IsModified());
        EXPECT_TRUE(m_delete->IsThisEnabled());
        EXPECT_TRUE(m_club->IsThisEnabled());
        EXPECT_EQ(m_club->GetRecord(), end.other);
        EXPECT_EQ(m_isMain->GetValue(), end.isMain);
        EXPECT_EQ(m_date->GetDate(), start);
        for (const auto& flag : kFlags)
            EXPECT_EQ(Find<wxCheckBox>(m_affiliations, flag.name)->GetValue(), (link->*flag.get)()) << flag.name;
        TakeScreenshotIfAsked(end.isMain ? "ClubAffiliationsPanelMain" : "ClubAffiliationsPanelLinked");
    }
}

// Add lists a new link whose main club is the shown club without selecting
// it; once selected it shows the shown club as main and no other club.
// Picking a club enters the link in that club's list; Delete takes it out
// of both clubs and out of the Database's table, and nothing is selected.
TEST_F(ClubAffiliationsPanelTest, AddAndDeleteALink)
{
    const std::vector<Club*> clubs = Clubs();
    ASSERT_GE(clubs.size(), 2u);
    Club* club = clubs[0];
    Club* other = clubs[1];
    Database* db = Database::Get();
    const size_t tableCount = db->GetClubLinkTable()->GetCount();
    const size_t clubCount = club->GetClubLinkCount();
    const size_t otherCount = other->GetClubLinkCount();
    m_affiliations->SetRecord(club);

    db->SetModified(false);
    EXPECT_TRUE(SendCommand(m_add, wxEVT_BUTTON));
    EXPECT_TRUE(db->IsModified());
    ASSERT_EQ(club->GetClubLinkCount(), clubCount + 1);
    EXPECT_EQ(db->GetClubLinkTable()->GetCount(), tableCount + 1);
    ClubLink* link = club->GetClubLinkAt(clubCount);
    EXPECT_EQ(link->GetMainClub(), club);
    EXPECT_EQ(link->GetLinkedClub(), nullptr);
    EXPECT_EQ(m_list->GetItemCount(), static_cast<int>(clubCount + 1));
    EXPECT_EQ(m_list->GetSelectedObject(), nullptr);
    ExpectNoLinkSelected();

    Select(link);
    EXPECT_TRUE(m_isMain->GetValue());
    EXPECT_EQ(m_club->GetRecord(), nullptr);
    Pick(other);
    EXPECT_EQ(link->GetLinkedClub(), other);
    EXPECT_TRUE(Lists(other, link));
    EXPECT_EQ(m_list->GetSelectedObject(), link);

    db->SetModified(false);
    EXPECT_TRUE(SendCommand(m_delete, wxEVT_BUTTON));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(club->GetClubLinkCount(), clubCount);
    EXPECT_EQ(other->GetClubLinkCount(), otherCount);
    EXPECT_EQ(db->GetClubLinkTable()->GetCount(), tableCount);
    EXPECT_EQ(m_list->GetItemCount(), static_cast<int>(clubCount));
    ExpectNoLinkSelected();

    db->SetModified(false);
    EXPECT_TRUE(SendCommand(m_delete, wxEVT_BUTTON));
    EXPECT_FALSE(db->IsModified()) << "Delete without a selected link";
}

// Picking another club moves the link's far end: the previous club no
// longer lists it, the new one does, and the row names it. Clearing
// "IsMainClub" makes the far end the main club. Each flag box and the date
// write the link and mark the database modified; the link stays selected
// through the list's refills.
TEST_F(ClubAffiliationsPanelTest, DetailsWriteTheLinkAsSeenFromTheShownClub)
{
    ClubLink* link = BuiltLink();
    ASSERT_NE(link, nullptr);
    Club* main = link->GetMainClub();
    Club* linked = link->GetLinkedClub();
    Club* third = nullptr;
    for (Club* club : Clubs())
        if (club != main && club != linked && !Lists(club, link))
            third = club;
    ASSERT_NE(third, nullptr);
    const ShortDate start = link->GetStartDate();
    m_affiliations->SetRecord(main);
    Select(link);
    Database* db = Database::Get();

    Pick(third);
    EXPECT_EQ(link->GetLinkedClub(), third);
    EXPECT_FALSE(Lists(linked, link));
    EXPECT_TRUE(Lists(third, link));
    EXPECT_TRUE(Lists(main, link));
    wxString thirdName;
    third->GetName(thirdName);
    EXPECT_EQ(Cell(link, 0), thirdName);

    Tick("IsMainClub", false);
    EXPECT_EQ(link->GetMainClub(), third);
    EXPECT_EQ(link->GetLinkedClub(), main);
    EXPECT_EQ(Cell(link, 1), wxS("No"));
    EXPECT_EQ(m_club->GetRecord(), third);

    for (const auto& flag : kFlags) {
        SCOPED_TRACE(flag.name);
        for (bool ticked : { !(link->*flag.get)(), (link->*flag.get)() }) {
            db->SetModified(false);
            Tick(flag.name, ticked);
            EXPECT_EQ((link->*flag.get)(), ticked);
            EXPECT_TRUE(db->IsModified());
        }
    }
    DateClientData date;
    date.SetDate(ShortDate(100, 2001));
    SendControlEvent(m_date, DatePanelChanged, 0, &date);
    EXPECT_EQ(link->GetStartDate(), ShortDate(100, 2001));
    EXPECT_EQ(m_list->GetSelectedObject(), link);

    Tick("IsMainClub", true);
    Pick(linked);
    EXPECT_EQ(link->GetMainClub(), main);
    EXPECT_EQ(link->GetLinkedClub(), linked);
    EXPECT_FALSE(Lists(third, link));
    link->SetStartDate(start);
}

// Activating the selected link asks the main window to show the club at
// its other end; a link without one sends nothing.
TEST_F(ClubAffiliationsPanelTest, ActivatingALinkShowsTheOtherClub)
{
    ClubLink* link = BuiltLink();
    ASSERT_NE(link, nullptr);
    Club* club = link->GetLinkedClub();
    EventRecorder shown(m_frame, { ShowRecordRequested });
    m_affiliations->SetRecord(club);
    Select(link);
    EXPECT_TRUE(SendControlEvent(m_list, PropertiedListActivated));
    ASSERT_EQ(shown.Count(ShowRecordRequested), 1u);
    EXPECT_EQ(shown.Events()[0].record, link->GetMainClub());

    ASSERT_TRUE(SendCommand(m_add, wxEVT_BUTTON));
    ClubLink* added = club->GetClubLinkAt(club->GetClubLinkCount() - 1);
    Select(added);
    EXPECT_TRUE(SendControlEvent(m_list, PropertiedListActivated));
    EXPECT_EQ(shown.Count(ShowRecordRequested), 1u);
    EXPECT_TRUE(SendCommand(m_delete, wxEVT_BUTTON));
}
