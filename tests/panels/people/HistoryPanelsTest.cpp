/*
 * Drives the two history panels of a person through their named controls and compares what they
 * show with the entries the person holds. A test makes the panel for a section, hands it a person
 * with SetRecord, then selects lines, sends control events by hand or delivers a drop, and reads
 * back both the controls and the person. Lines fetches the person's entries as pointers, so
 * comparing two such vectors checks identity and order together. The modified flag of the database
 * is shared by the steps of a test, so it is cleared before the steps whose effect on it matters.
 */
#include "panels/people/PersonPanelFixture.h"

#include "core/PropertiedArray.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/SpinCtrlPanel.h"
#include "editor/search/PropertiedClientData.h"
#include "editor/search/PropertiedDataObject.h"
#include "editor/search/PropertiedDropTarget.h"
#include "editor/search/PropertiedListCtrl.h"
#include "people/NonPlayingHistoryEntry.h"
#include "people/PlayingHistoryEntry.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Team.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>

namespace {

using P = ActualPerson;

class HistoryPanelsTest : public PersonPanelFixture
{
protected:
    static std::vector<Propertied*> Lines(const P& person, bool playing)
    {
        // The array is local, while callers keep the returned pointers across later edits. They
        // stand for the person's own entries, which is why a vector taken earlier can be compared
        // with one taken after a drop or a deletion.
        PropertiedArray entries;
        if (playing)
            person.GetPlayingHistoryEntries(entries);
        else
            person.GetNonPlayingHistoryEntries(entries);
        return ItemsOf(entries);
    }
    static PropertiedListCtrl* List(wxWindow* panel, const char* name) { return Named<PropertiedListCtrl>(panel, name); }
    // Drops the line, dragged from the list, at a point of the list, as the
    // list's drop target hands it over.
    static void Drop(PropertiedListCtrl* list, Propertied* line, const wxPoint& at)
    {
        // The line travels as bytes: it is written into a buffer of the size it reports, then read
        // into the target's own data object, and only then is the drop delivered. DeliverDrop
        // takes no line, so the data has to be in place first. The ASSERT macros need a function
        // returning void, and a failing one leaves Drop, not the calling test.
        PropertiedDataObject dragged(line);
        std::vector<uint8_t> bytes(dragged.GetDataSize());
        ASSERT_TRUE(dragged.GetDataHere(bytes.data()));
        auto* target = static_cast<PropertiedDropTarget*>(list->GetDropTarget());
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->GetDataObject()->SetData(PropertiedDataObject::GetFormat(), bytes.size(), bytes.data()));
        EXPECT_EQ(target->DeliverDrop(at.x, at.y), wxDragCopy);
    }
    static wxPoint PointOfRow(PropertiedListCtrl* list, long row)
    {
        // The point is 5 pixels in from the row's left edge and halfway down it, so it cannot fall
        // on the border to a neighbouring row. A row at y 40 with height 20 gives y 50.
        wxRect rect;
        list->GetItemRect(row, rect);
        return rect.GetPosition() + wxPoint(5, rect.height / 2);
    }
    // Selects the line's row, as a click would; the list reports it.
    static bool Select(PropertiedListCtrl* list, Propertied* line)
    {
        // Reading the selection back makes a line that is missing from the list show up as false,
        // which callers turn into a fatal failure.
        list->SelectObject(line);
        return list->GetSelectedObject() == line;
    }
};

} // namespace

// Without a selected season the details show the neutral values and are
// disabled with "Delete"; Add appends a season of 2005, selected, with the
// details enabled; a detail change redraws its row and keeps the order; a
// double click asks for the season's club; deleting leaves nothing
// selected.
TEST_F(HistoryPanelsTest, SeasonsAreAddedEditedShownAndDeleted)
{
    DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonPlayingHistory);
    ASSERT_NE(panel, nullptr);
    P* player = FirstWith([](const P& p) { return p.GetPlayingHistoryCount() >= 2; });
    ASSERT_NE(player, nullptr);
    panel->SetRecord(player);
    PropertiedListCtrl* list = List(panel, "PlayingHistoryList");
    const std::vector<Propertied*> before = Lines(*player, true);
    ASSERT_EQ(list->GetItemCount(), static_cast<int>(before.size()));

    auto* year = Named<EditorSpinCtrl>(panel, "Year");
    // Shared by the start of the test, when nothing has been selected yet, and its end, when the
    // selected season has been deleted. Both must look the same, so no value of the deleted season
    // may linger in the controls.
    auto checkNeutral = [&] {
        EXPECT_EQ(year->GetTextValue(), wxString());
        EXPECT_EQ(Named<RecordPicker>(panel, "Club")->GetRecord(), nullptr);
        EXPECT_FALSE(Named<wxCheckBox>(panel, "OnLoan")->GetValue());
        for (const char* name : { "Apps", "Goals", "TransferFee" }) {
            EXPECT_FALSE(Named<SpinCtrlPanel>(panel, name)->IsSet()) << name;
            EXPECT_EQ(Named<SpinCtrlPanel>(panel, name)->GetSpinCtrl()->GetTextValue(), wxString()) << name;
        }
        // An unset number still has a value behind its empty text: 255 for the appearances and -1
        // for the fee. Neither is 0, so an unset number can be told from a real zero.
        EXPECT_EQ(Named<SpinCtrlPanel>(panel, "Apps")->GetValue(), 255);
        EXPECT_EQ(Named<SpinCtrlPanel>(panel, "TransferFee")->GetValue(), -1);
        for (const char* name : { "Year", "Club", "OnLoan", "Apps", "Goals", "TransferFee", "Delete" })
            EXPECT_FALSE(Named(panel, name)->IsThisEnabled()) << name;
        EXPECT_TRUE(Named(panel, "Add")->IsThisEnabled());
    };
    checkNeutral();

    Database* db = Database::Get();
    // Cleared here so that the flag checked after the click can only have been raised by adding
    // the season.
    db->SetModified(false);
    EXPECT_TRUE(SendCommand(Named(panel, "Add"), wxEVT_BUTTON));
    EXPECT_TRUE(db->IsModified());
    std::vector<Propertied*> lines = Lines(*player, true);
    ASSERT_EQ(lines.size(), before.size() + 1);
    // The new season is expected at the end of the person's entries, so the last one is taken as
    // the added one; the selection check below confirms that the list means the same entry.
    auto* added = static_cast<PlayingHistoryEntry*>(lines.back());
    EXPECT_EQ(list->GetSelectedObject(), added);
    EXPECT_EQ(year->GetValue(), 2005);
    EXPECT_TRUE(year->IsThisEnabled());
    EXPECT_TRUE(Named(panel, "Delete")->IsThisEnabled());

    // The value is put into the control and the change is then announced by hand with the same
    // number, as an edit by the user would do both.
    year->SetValue(1999);
    EXPECT_TRUE(SendControlEvent(year, EditorSpinChanged, 1999));
    EXPECT_EQ(added->GetYear(), 1999);
    EXPECT_EQ(list->GetItemText(list->GetItemCount() - 1, 0), wxS("1999"));
    // The vectors hold pointers, so this compares order, not content: moving the season from 2005
    // to 1999 must not sort it among the others.
    EXPECT_EQ(Lines(*player, true), lines);

    // Records the requests that reach the frame. The same activation is sent twice below, once
    // before the season has a club and once after, so only the club makes the difference.
    EventRecorder shown(m_frame, { ShowRecordRequested });
    PropertiedClientData activated(added);
    EXPECT_TRUE(SendControlEvent(list, PropertiedListActivated, list->GetItemCount() - 1, &activated));
    EXPECT_TRUE(shown.Events().empty()) << "a season without a club shows nothing";
    Team* team = static_cast<Club*>(RecordsOf(db->GetClubTable()).at(0))->GetMainTeam();
    EXPECT_TRUE(Pick(panel, "Club", team));
    EXPECT_EQ(added->GetTeam(), team);
    TakeScreenshotIfAsked("PlayingHistoryPanel");
    EXPECT_TRUE(SendControlEvent(list, PropertiedListActivated, list->GetItemCount() - 1, &activated));
    // Exactly one event in total also proves that the first activation was not merely late. The
    // record asked for is the team that was picked, not the club it belongs to.
    ASSERT_EQ(shown.Events().size(), 1u);
    EXPECT_EQ(shown.Events()[0].record, team);

    EXPECT_TRUE(SendCommand(Named(panel, "Delete"), wxEVT_BUTTON));
    // Equal pointers in equal order show that only the added season went and the earlier ones were
    // neither replaced nor moved.
    EXPECT_EQ(Lines(*player, true), before);
    EXPECT_EQ(list->GetSelectedObject(), nullptr);
    checkNeutral();
}

// A line dragged onto the last row goes to the end; dropped on its own row
// it stays, and nothing is marked modified; dropped below the last row it
// goes to the end. The selection and the details stay as they were.
TEST_F(HistoryPanelsTest, DraggedLinesMoveWithinTheList)
{
    DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonPlayingHistory);
    ASSERT_NE(panel, nullptr);
    // Three seasons are the least that keep the dragged line (0), the selected line (1) and the
    // target row (2) apart.
    P* player = FirstWith([](const P& p) { return p.GetPlayingHistoryCount() >= 3; });
    ASSERT_NE(player, nullptr);
    panel->SetRecord(player);
    FlushEvents();
    PropertiedListCtrl* list = List(panel, "PlayingHistoryList");
    std::vector<Propertied*> lines = Lines(*player, true);
    const long last = static_cast<long>(lines.size()) - 1;
    // The selected line is not the one dragged. Its year is noted so that the check after the drop
    // can tell whether the details still belong to it.
    ASSERT_TRUE(Select(list, lines[1]));
    const int year = Named<EditorSpinCtrl>(panel, "Year")->GetValue();

    Database* db = Database::Get();
    db->SetModified(false);
    Drop(list, lines[0], PointOfRow(list, last));
    // The expected order is the old one with its first line moved to the back: A, B, C becomes B,
    // C, A.
    std::vector<Propertied*> expected(lines.begin() + 1, lines.end());
    expected.push_back(lines[0]);
    EXPECT_EQ(Lines(*player, true), expected);
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(list->GetObject(static_cast<int>(last)), lines[0]);
    EXPECT_EQ(Named<EditorSpinCtrl>(panel, "Year")->GetValue(), year);

    // The line now sits on the last row, so this repeats the same drop onto the line's own place.
    // The flag is cleared first because the earlier move raised it.
    db->SetModified(false);
    Drop(list, lines[0], PointOfRow(list, last));
    EXPECT_EQ(Lines(*player, true), expected);
    EXPECT_FALSE(db->IsModified());

    // Three pixels above the bottom edge lies below the last row as long as the rows do not fill
    // the list. The line dragged is now the selected one: B, C, A becomes C, A, B. The flag needs
    // no clearing, as the drop before left it down.
    Drop(list, expected[0], wxPoint(5, list->GetClientSize().y - 3));
    EXPECT_EQ(Lines(*player, true).back(), expected[0]);
    EXPECT_TRUE(db->IsModified());
}

// The job list of a post offers every club job, never the reserve, youth
// and under-21 team managers; a post holding one of them shows no job.
// Choosing the job a post has does not mark the database modified. A
// double click asks for the post's club.
TEST_F(HistoryPanelsTest, PostsOfferTheClubJobs)
{
    DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kPerson, vex::Section::kPersonNonPlayingHistory);
    ASSERT_NE(panel, nullptr);
    P* person = FirstWith([](const P& p) { return p.GetNonPlayingHistoryCount() >= 2; });
    ASSERT_NE(person, nullptr);
    panel->SetRecord(person);
    PropertiedListCtrl* list = List(panel, "NonPlayingHistoryList");
    const std::vector<Propertied*> lines = Lines(*person, false);
    auto* first = static_cast<NonPlayingHistoryEntry*>(lines[0]);
    auto* second = static_cast<NonPlayingHistoryEntry*>(lines[1]);
    EXPECT_EQ(Named<RecordPicker>(panel, "Club")->GetRecord(), nullptr);
    EXPECT_EQ(Named<DatePanel>(panel, "DateJoined")->GetDate(), ShortDate::GetNullDate());
    EXPECT_FALSE(Named(panel, "Job")->IsThisEnabled());

    // Both jobs are written straight into the entries before either line is selected, so the panel
    // reads them when the selection changes. Code 38 is not among the jobs offered, while 16 is
    // the one listed as "Manager".
    first->SetJob(38);
    second->SetJob(16);
    ASSERT_TRUE(Select(list, first));
    auto* jobs = Named<wxComboBox>(panel, "Job");
    // The codes are read from the data attached to the items, not from their texts; each item is
    // expected to carry one.
    std::vector<int> codes;
    for (unsigned i = 0; i < jobs->GetCount(); ++i)
        codes.push_back(*TemplateClientData<uint8_t>::Find(jobs->GetClientObject(i)));
    EXPECT_EQ(codes, (std::vector<int> { 1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 17, 20, 21, 24, 26, 27, 34, 35, 48, 49, 54,
                         55 }));
    // Code 38 has no item, so the box must show no choice instead of a wrong one. The club and the
    // date of the same post are still shown, as the next two checks require.
    EXPECT_EQ(jobs->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Named<RecordPicker>(panel, "Club")->GetRecord(), first->GetClub());
    EXPECT_EQ(Named<DatePanel>(panel, "DateJoined")->GetDate(), first->GetDateJoined());

    ASSERT_TRUE(Select(list, second));
    Database* db = Database::Get();
    db->SetModified(false);
    // Sending the event again with the index already chosen stands for a user who opens the box
    // and picks the same job.
    const int manager = jobs->GetSelection();
    ASSERT_EQ(jobs->GetStringSelection(), wxS("Manager"));
    EXPECT_TRUE(SendCommand(jobs, wxEVT_COMBOBOX, manager));
    EXPECT_FALSE(db->IsModified());
    // Setting the selection from code sends no event, so the event follows by hand. Index 0 is the
    // first item, whose code is 1, and that code, not the index, must end up in the post.
    jobs->SetSelection(0);
    EXPECT_TRUE(SendCommand(jobs, wxEVT_COMBOBOX, 0));
    EXPECT_TRUE(db->IsModified());
    EXPECT_EQ(second->GetJob(), 1);
    TakeScreenshotIfAsked("NonPlayingHistoryPanel");

    Club* club = static_cast<Club*>(RecordsOf(db->GetClubTable()).at(1));
    EXPECT_TRUE(Pick(panel, "Club", club));
    EXPECT_EQ(second->GetClub(), club);
    EventRecorder shown(m_frame, { ShowRecordRequested });
    PropertiedClientData activated(second);
    // Row 1 is the second post. Here the record asked for is the club itself, whereas a season of
    // the playing history asks for a team.
    EXPECT_TRUE(SendControlEvent(list, PropertiedListActivated, 1, &activated));
    ASSERT_EQ(shown.Events().size(), 1u);
    EXPECT_EQ(shown.Events()[0].record, club);
}

// Every person shown in both history sections, each line selected in
// turn, leaves the database unmodified.
TEST_F(HistoryPanelsTest, WalkingEveryLineLeavesTheDatabaseUnmodified)
{
    // Ties a section's code to the name of its list and to the flag Lines needs to fetch the
    // matching entries.
    struct Section
    {
        uint32_t code;
        const char* list;
        bool playing;
    };
    const Section sections[] = { { vex::Section::kPersonPlayingHistory, "PlayingHistoryList", true },
        { vex::Section::kPersonNonPlayingHistory, "NonPlayingHistoryList", false } };
    Database* db = Database::Get();
    // Cleared once for the whole walk, so a write caused by showing a single line anywhere in it
    // is still visible at the end.
    db->SetModified(false);
    size_t walked = 0;
    for (const Section& section : sections) {
        DatabaseRecordPanel* panel = MakePanel(vex::RecordType::kPerson, section.code);
        ASSERT_NE(panel, nullptr);
        for (P* person : People()) {
            ASSERT_EQ(SectionsOf(*person).count(section.code), 1u);
            panel->SetRecord(person);
            for (Propertied* line : Lines(*person, section.playing)) {
                List(panel, section.list)->SelectObject(line);
                EXPECT_EQ(List(panel, section.list)->GetSelectedObject(), line);
                ++walked;
            }
        }
    }
    // Events still waiting are handled before the flag is read, so a change they would cause is
    // not missed.
    FlushEvents();
    // Guards against passing on nothing: with no lines to walk, the flag would stay down without
    // proving anything.
    EXPECT_GT(walked, 10u);
    EXPECT_FALSE(db->IsModified());
}
