// The club panels' list-and-detail entries against their own fields, and
// the refreshes and enabling rules around them.
#include "core/DBRecordArray.h"
#include "core/PropertiedArray.h"
#include "core/SectionCodes.h"
#include "editor/controls/DatePanel.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/PropertiedListCtrl.h"
#include "filters/SearchData.h"
#include "panels/walk/ClubWalkFixture.h"
#include "panels/walk/RelationshipWalk.h"
#include "people/PersonTable.h"
#include "world/ClubHistory.h"
#include "world/ClubLink.h"
#include "world/ClubRegionalDivision.h"
#include "world/ClubTable.h"
#include "world/Competition.h"
#include "world/CompetitionTable.h"

#include <wx/button.h>

#include <algorithm>
#include <string>

namespace {

// Tests of the club panel's history, affiliation, competition and relationship sections, all run
// on the club that the base fixture fills. The helpers read the club's own lines and links and
// select one through the list control, so the detail controls are filled by a selection and not by
// a direct call. The pointers handed out are borrowed from the model: the tests edit those objects
// in place and never delete them.
class ClubListsWalkTest : public ClubWalkFixture
{
protected:
    static Competition* Comp(size_t i) { return At<Competition>(Database::Get()->GetCompetitionTable(), i); }

    // Copies the history into a vector so that the tests can loop over it and use standard
    // algorithms on it. The cast is unchecked and relies on GetHistory filling the array with
    // ClubHistory records only. The vector is a snapshot, so its order stays the same when the
    // list control sorts again.
    std::vector<ClubHistory*> Lines() const
    {
        DBRecordArray lines;
        m_club->GetHistory(lines);
        std::vector<ClubHistory*> found;
        for (size_t i = 0; i < lines.GetCount(); ++i)
            found.push_back(static_cast<ClubHistory*>(lines.GetAt(i)));
        return found;
    }
    // Returns the first affiliation, or null if the club has none, so callers assert on the result
    // before they use it.
    ClubLink* Link() const
    {
        PropertiedArray links;
        m_club->GetAffiliations(links);
        return links.GetCount() > 0 ? static_cast<ClubLink*>(links.Item(static_cast<int>(0))) : nullptr;
    }
    // The club shown, the line selected in its list the user's way.
    static void ShowLine(DatabaseRecordPanel* panel, Club* club, ClubHistory* line)
    {
        // The club has to be shown before the selection, because the line is looked for in the
        // list of the club on show.
        panel->SetRecord(club);
        // The cast gives null both for a missing control and for one of another class, so the
        // single assertion below covers both. A failed ASSERT leaves only this helper; the calling
        // test carries on.
        auto* list = dynamic_cast<DBRecordListCtrl*>(FindNamed(panel, "ClubHistoryList"));
        ASSERT_NE(list, nullptr);
        // A null line means that the club is shown with nothing selected, the state
        // HistoryDetailsFollowTheSelection starts from.
        if (line != nullptr)
            list->SelectRecord(line);
    }
    // Unlike ShowLine, this always selects, so the link has to be one that the given club lists.
    // Either end of the link will do as the club.
    static void ShowLink(DatabaseRecordPanel* panel, Club* club, ClubLink* link)
    {
        panel->SetRecord(club);
        auto* list = dynamic_cast<PropertiedListCtrl*>(FindNamed(panel, "Affiliations"));
        ASSERT_NE(list, nullptr);
        list->SelectObject(link);
    }
};

} // namespace

// Every season through the list: each detail control edits its own field
// of the selected line.
TEST_F(ClubListsWalkTest, HistoryLines)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubHistory);
    ASSERT_NE(panel, nullptr);
    const std::vector<ClubHistory*> lines = Lines();
    // With a single line, a panel that ignored the selection and edited the first line would still
    // pass.
    ASSERT_GE(lines.size(), 2U);
    for (ClubHistory* line : lines) {
        using H = ClubHistory;
        WalkTarget<H> target;
        target.window = panel;
        target.subject = [line] { return line; };
        // Showing the club alone leaves the details disabled, so each showing has to select the
        // line again.
        target.show = [panel, this, line] { ShowLine(panel, m_club, line); };
        target.image = [line] { return ImageOf(*line); };
        // Each row gives the control's name, a label, the getter that reads the field back and the
        // value to enter. The numbers all differ, so a control tied to its neighbour's field is
        // noticed. They need not add up: 30 won, 15 drawn and 2 lost make 47, not the 50 played,
        // because each field is checked by itself.
        const std::vector<WalkRow<H>> rows = {
            { "Year", "year", &H::GetYear, 1999 },
            { "Division", "division", &H::GetDivision, Comp(0) },
            { "Position", "position", &H::GetPosition, 99 },
            { "Played", "played", &H::GetPlayed, 50 },
            { "Won", "won", &H::GetWon, 30 },
            { "Drawn", "drawn", &H::GetDrawn, 15 },
            { "Lost", "lost", &H::GetLost, 2 },
            { "GoalsFor", "goals for", &H::GetGoalsFor, 90 },
            { "GoalsAgainst", "goals against", &H::GetGoalsAgainst, 55 },
            { "Points", "points", &H::GetPoints, 95 },
        };
        WalkControls(target, rows);
    }
}

// Without a selected line the details are disabled and show the empty
// line; changing a year re-sorts the list and keeps the line selected.
TEST_F(ClubListsWalkTest, HistoryDetailsFollowTheSelection)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubHistory);
    ASSERT_NE(panel, nullptr);
    const std::vector<ClubHistory*> lines = Lines();
    ASSERT_GE(lines.size(), 2U);
    ShowLine(panel, m_club, nullptr);
    EXPECT_FALSE(FindNamed(panel, "DeleteHistory")->IsEnabled());
    // Without a line no number is shown: a 1900 or a 0 would read as a value held.
    for (const char* name : { "Year", "Division", "Position", "Played", "Won", "Drawn", "Lost", "GoalsFor",
             "GoalsAgainst", "Points" }) {
        EXPECT_FALSE(FindNamed(panel, name)->IsEnabled()) << name;
        // Division is the one detail that is not a number. The else branch makes sure of that, so
        // a number control that changed its class fails the test and does not skip the check for
        // an empty text.
        if (auto* spin = dynamic_cast<EditorSpinCtrl*>(FindNamed(panel, name))) {
            EXPECT_EQ(spin->GetTextValue(), wxString()) << name;
        } else {
            EXPECT_EQ(std::string(name), "Division");
        }
    }

    // The earliest line should stand first in a list sorted by ascending year, which gives a known
    // row to move it from. At least two lines were asserted above, so the iterator can be
    // dereferenced.
    ClubHistory* early = *std::min_element(lines.begin(), lines.end(),
        [](const ClubHistory* a, const ClubHistory* b) { return a->GetYear() < b->GetYear(); });
    ShowLine(panel, m_club, early);
    EXPECT_TRUE(FindNamed(panel, "DeleteHistory")->IsEnabled());
    auto* list = dynamic_cast<DBRecordListCtrl*>(FindNamed(panel, "ClubHistoryList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetSearchData()->GetResults().GetAt(0), early);
    // 2005 has to be later than the year of every other filled line for the line to end up last.
    // With two lines it moves from index 0 to index 1.
    ASSERT_TRUE(EnterValue(FindNamed(panel, "Year"), 2005));
    EXPECT_EQ(list->GetSearchData()->GetResults().GetAt(lines.size() - 1), early) << "the list was not sorted again";
    EXPECT_EQ(list->GetSelectedRecord(), early) << "the line lost its selection";
    // The details must still belong to the moved line, not to the one that took its old row.
    EXPECT_EQ(ShownValue(FindNamed(panel, "Won"), WalkValue::kNumber), WalkValue(early->GetWon()));
}

// The affiliation seen from the club shown: each detail control edits its
// own part of the link.
TEST_F(ClubListsWalkTest, Affiliation)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubAffiliatedClubs);
    ASSERT_NE(panel, nullptr);
    ClubLink* link = Link();
    ASSERT_NE(link, nullptr);
    // A lambda cannot capture a member by name, so the pointer is copied to a local that the
    // getters below hold by value.
    Club* club = m_club;
    using L = ClubLink;
    WalkTarget<L> target;
    target.window = panel;
    target.subject = [link] { return link; };
    target.show = [panel, club, link] { ShowLink(panel, club, link); };
    target.image = [link] { return ImageOf(*link); };
    // If the club at index 8 is the one on show, index 9 is used, so that the club is not entered
    // as its own affiliate.
    Club* other = At<Club>(Database::Get()->GetClubTable(), 8);
    // The first two getters need the club on show, because the other club and the main club depend
    // on the end the link is seen from. The flags are entered as the opposite of what the link
    // holds when the table is built, so each entry is a real change.
    const std::vector<WalkRow<L>> rows = {
        { "AffiliatedClub", "affiliated club", [club](const L& l) { return l.GetOtherClub(club); },
            other != club ? other : At<Club>(Database::Get()->GetClubTable(), 9) },
        { "IsMainClub", "main club", [club](const L& l) { return l.IsMainClub(club); }, !link->IsMainClub(club) },
        { "StartDate", "start date", &L::GetStartDate, Day(90, 2006) },
        { "MoveFreely", "move freely", &L::GetMoveFreely, !link->GetMoveFreely() },
        { "GoOnLoan", "go on loan", &L::GetGoOnLoan, !link->GetGoOnLoan() },
        { "FirstOption", "first option", &L::GetFirstOption, !link->GetFirstOption() },
        { "PlayFriendlies", "play friendlies", &L::GetPlayFriendlies, !link->GetPlayFriendlies() },
        { "SameBoard", "same board", &L::GetSameBoard, !link->GetSameBoard() },
        { "FinancialHelp", "financial help", &L::GetFinancialHelp, !link->GetFinancialHelp() },
    };
    WalkControls(target, rows);
}

// Shown from the other club, the link names the first club and that club
// as the main one; with no link selected the details are disabled and
// cleared.
TEST_F(ClubListsWalkTest, AffiliationSeenFromBothEnds)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubAffiliatedClubs);
    ASSERT_NE(panel, nullptr);
    ClubLink* link = Link();
    ASSERT_NE(link, nullptr);
    Club* other = link->GetOtherClub(m_club);
    ASSERT_NE(other, nullptr);
    ShowLink(panel, other, link);
    EXPECT_EQ(ShownValue(FindNamed(panel, "AffiliatedClub"), WalkValue::kRecord), WalkValue(m_club));
    EXPECT_EQ(ShownValue(FindNamed(panel, "IsMainClub"), WalkValue::kFlag), WalkValue(false));
    ASSERT_TRUE(EnterValue(FindNamed(panel, "IsMainClub"), true));
    EXPECT_TRUE(link->IsMainClub(other));
    // One entry changes both ends: making this club the main one takes the role from the first.
    EXPECT_FALSE(link->IsMainClub(m_club));

    // Showing a club anew without selecting a link has to drop the selection made above.
    panel->SetRecord(m_club);
    EXPECT_FALSE(FindNamed(panel, "DeleteAffiliation")->IsEnabled());
    for (const char* name : { "AffiliatedClub", "IsMainClub", "StartDate", "MoveFreely", "FinancialHelp" })
        EXPECT_FALSE(FindNamed(panel, name)->IsEnabled()) << name;
    EXPECT_EQ(ShownValue(FindNamed(panel, "IsMainClub"), WalkValue::kFlag), WalkValue(false));
    EXPECT_EQ(ShownValue(FindNamed(panel, "StartDate"), WalkValue::kDate), WalkValue(ShortDate::GetNullDate()));
}

// A coefficient entered shows the new total at once; a regional division
// selected enables its details and Delete, and its level entered shows in
// the list.
TEST_F(ClubListsWalkTest, CompetitionRefreshes)
{
    DatabaseRecordPanel* panel = PanelOf(vex::RecordType::kClub, vex::Section::kClubCompetitions);
    ASSERT_NE(panel, nullptr);
    panel->SetRecord(m_club);
    ASSERT_TRUE(EnterValue(FindNamed(panel, "UEFACoefficient3"), 9.5));
    EXPECT_EQ(ShownValue(FindNamed(panel, "TotalUEFACoefficient"), WalkValue::kText),
        WalkValue(wxString::Format("%.5lf", static_cast<double>(m_club->GetTotalUEFACoefficient()))));
    // The check above ties the text to the model's total and its five decimals. This one fixes the
    // number itself, so a total that is wrong in model and panel alike still fails. It depends on
    // the coefficients the fixture fills in.
    EXPECT_EQ(ShownValue(FindNamed(panel, "TotalUEFACoefficient"), WalkValue::kText), WalkValue("22.25000"));

    EXPECT_FALSE(FindNamed(panel, "DeleteDivision")->IsEnabled());
    EXPECT_FALSE(FindNamed(panel, "RegionalLevel")->IsEnabled());
    EXPECT_FALSE(FindNamed(panel, "RegionalDivision")->IsEnabled());
    PropertiedArray divisions;
    m_club->GetRegionalDivisions(divisions);
    // The second entry is used, so that a panel falling back on the first one would be caught.
    ASSERT_GT(divisions.GetCount(), 1U);
    auto* entry = static_cast<ClubRegionalDivision*>(divisions.Item(static_cast<int>(1)));
    auto* list = dynamic_cast<PropertiedListCtrl*>(FindNamed(panel, "DivisionList"));
    ASSERT_NE(list, nullptr);
    list->SelectObject(entry);
    EXPECT_TRUE(FindNamed(panel, "DeleteDivision")->IsEnabled());
    EXPECT_TRUE(FindNamed(panel, "RegionalLevel")->IsEnabled());
    EXPECT_TRUE(FindNamed(panel, "RegionalDivision")->IsEnabled());
    ASSERT_TRUE(EnterValue(FindNamed(panel, "RegionalLevel"), 77));
    // The row is looked up after the entry, so the check holds even if the new level moved the
    // division in the list.
    const int row = list->FindObjectRow(entry);
    ASSERT_GE(row, 0);
    EXPECT_EQ(list->GetItemText(row, 1), "77") << "the list does not show the level entered";
}

// Each of the three relationship editors shows the club's relationship of
// its own type, its target and level its own.
TEST_F(ClubListsWalkTest, Relationships)
{
    Database* db = Database::Get();
    // Each entry names an editor, the number of its relationship type and the record to enter. The
    // two editors for people get different persons, 50 and 51, so that one writing into the
    // other's relationship can be told apart.
    WalkRelationshipEditors(PanelOf(vex::RecordType::kClub, vex::Section::kClubRelationships), m_club, *m_club,
        {
            { "RivalClubs", 5, At<Club>(db->GetClubTable(), 14) },
            { "FavouritePeople", 1, At<DatabaseRecord>(db->GetPersonTable(), 50) },
            { "DislikedPeople", 2, At<DatabaseRecord>(db->GetPersonTable(), 51) },
        });
}
