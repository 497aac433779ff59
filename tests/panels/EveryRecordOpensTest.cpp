/*
 * Drives the main window with the events a user would cause and checks which record it ends up
 * showing. The first test works in two passes: it activates each search result, keeps the records
 * that came up as themselves, then asks for those again by two other routes. The other tests
 * follow the links inside panels and send the Create commands. Between steps the window is put
 * back on a known record, so that a check cannot pass on what an earlier step left there. HasPanel
 * decides which outcome is expected: the record comes up, or the window stays put.
 */
#include "panels/PanelTestSupport.h"
#include "panels/RecordWalk.h"

#include "core/BaseDatabaseTable.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseRecord.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/ListTestSupport.h"
#include "editor/controls/ClickableLabel.h"
#include "editor/controls/RecordPicker.h"
#include "editor/frame/DBRecordListBox.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/SearchFilterEditor.h"
#include "editor/search/SearchPanel.h"
#include "editor/search/SearchRecordPanel.h"
#include "filters/SearchRecord.h"
#include "gui/EditorDataFixture.h"
#include "gui/GuiTestHelpers.h"
#include "gui/MainFrameProbe.h"
#include "gui/SearchSectionSuite.h"
#include "support/BuiltFolder.h"
#include "world/Team.h"
#include "world/TeamContainer.h"

#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The main window over a built database in its search section, as the
// editor starts after a load.
class EveryRecordOpensTest : public SearchSectionSuite<60, 4301>
{
protected:
    // Gives null when no panel came up for the section, so callers assert on the result before
    // they use the list. They ask for the list again after each change of record instead of
    // keeping the old pointer.
    DBRecordListCtrl* ShowSearchSection(uint32_t section)
    {
        ShowSection(section);
        return Panel() != nullptr ? List() : nullptr;
    }

    // What the main window shows for a record a user asks for: a team
    // stands for its club or nation.
    static DatabaseRecord* Shown(DatabaseRecord* record)
    {
        // The type is tested before the cast, so a record marked as a team that is not a Team
        // gives null, which ExpectOpened reports as a failure.
        const int type = record->GetRecordType();
        if (type == vex::RecordType::kTeam || type == vex::RecordType::kNationalTeam) {
            auto* team = dynamic_cast<Team*>(record);
            return team != nullptr ? team->GetContainer() : nullptr;
        }
        return record;
    }

    // The record comes up in its current section, or, for a kind without
    // a panel there yet, the window stays as it was.
    void ExpectOpened(DatabaseRecord* asked, DatabaseRecord* before)
    {
        // The assertion leaves only this helper, not the calling test, so a caller's loop goes on
        // to its next record after a failure here.
        DatabaseRecord* record = Shown(asked);
        ASSERT_NE(record, nullptr);
        if (HasPanel(record->GetRecordType(), record->GetCurrentSection())) {
            EXPECT_EQ(m_frame->GetCurrentRecord(), record);
            // The recent items are compared by owner, not by the record itself; the search for a
            // line in the second pass uses the same rule.
            EXPECT_EQ(m_frame->GetRecentItems()->GetCurrentRecord(), record->GetOwner());
        } else {
            EXPECT_EQ(m_frame->GetCurrentRecord(), before);
        }
    }

    // A click on the name a record picker shows.
    static void PressLink(RecordPicker* picker)
    {
        // The press goes straight to the label's handler and is processed before ProcessEvent
        // returns, so a caller can check the window on its next line.
        auto* label = dynamic_cast<ClickableLabel*>(picker->FindWindow(XRCID("RecordNameLabel")));
        ASSERT_NE(label, nullptr);
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetEventObject(label);
        label->GetEventHandler()->ProcessEvent(press);
    }
};

// The record pickers of a window and the windows below it.
void CollectPickers(wxWindow* window, std::vector<RecordPicker*>& pickers)
{
    // Appends to what the vector already holds, parents before children and siblings in window
    // order. A picker's own children are searched too. Callers that collect again must clear the
    // vector first.
    if (auto* picker = dynamic_cast<RecordPicker*>(window))
        pickers.push_back(picker);
    for (wxWindow* child : window->GetChildren())
        CollectPickers(child, pickers);
}

} // namespace

// Every record a search section lists opens with a double click on its
// row, then again from the recent items and from a record picker's link.
TEST_F(EveryRecordOpensTest, EveryListedRecordOpensFromTheSearchListTheRecentItemsAndAPickersLink)
{
    DBSectionArray sections(&SearchRecord::Get());
    ASSERT_TRUE(SearchRecord::Get().GetSections(sections));
    std::vector<DatabaseRecord*> opened;
    std::map<int, size_t> perKind;
    for (size_t i = 0; i < sections.GetCount(); ++i) {
        const uint32_t section = sections.GetAt(i)->GetCode();
        DBRecordListCtrl* list = ShowSearchSection(section);
        ASSERT_NE(list, nullptr);
        // Enter is sent before the results are read, with whatever text the search box holds at
        // that moment.
        SendCommand(Search()->GetSearchBox(), wxEVT_TEXT_ENTER);
        const DBRecordArray& results = list->GetSearchData()->GetResults();
        EXPECT_GT(results.GetCount(), 0u) << DescribeShown(&SearchRecord::Get(), section);
        for (size_t row = 0; row < results.GetCount(); ++row) {
            DatabaseRecord* record = results.GetAt(row);
            SCOPED_TRACE(DescribeShown(record, record->GetCurrentSection()));
            list->SelectRecord(record);
            // The event carries the index into the results as its row number, so this relies on
            // the list showing its rows in the order of the results.
            ListFrame::SendListEvent(list, wxEVT_LIST_ITEM_ACTIVATED, static_cast<long>(row));
            ExpectOpened(record, &SearchRecord::Get());
            // Only records that came up as themselves go on to the second pass. A team is left out
            // because its container is shown in its place, and so is a record whose kind has no
            // panel, since the window then still shows the search record.
            if (m_frame->GetCurrentRecord() == record) {
                opened.push_back(record);
                ++perKind[record->GetRecordType()];
            }
            // Opening a record may have taken the window away from the search section. Going back
            // gives the next row a list to act on and makes the search record the one that must
            // stay if nothing opens.
            list = ShowSearchSection(section);
            ASSERT_NE(list, nullptr);
        }
    }
    // With nothing opened the loop below would check nothing and still pass.
    ASSERT_FALSE(opened.empty());

    DBRecordListBox* recent = m_frame->GetRecentItems();
    for (DatabaseRecord* record : opened) {
        SCOPED_TRACE(DescribeShown(record, record->GetCurrentSection()));
        // Leaves the record shown by the previous step, so that only the recent items can bring
        // this one up.
        ShowSearchSection(SearchRecord::Get().GetDefaultSection());
        const DBRecordArray& lines = recent->GetRecords();
        // Stays at -1 when the owner has no line, which the assertion below turns into a failure
        // before the index is used.
        int line = -1;
        for (size_t j = 0; j < lines.GetCount(); ++j)
            if (lines.GetAt(j) == record->GetOwner())
                line = static_cast<int>(j);
        ASSERT_GE(line, 0) << "not among the recent items";
        // Selecting a line from code sends no event in wxWidgets, so the event a click would cause
        // is sent by hand.
        recent->SetSelection(line);
        SendCommand(recent, wxEVT_LISTBOX, line);
        EXPECT_EQ(m_frame->GetCurrentRecord(), record);

        ShowSearchSection(SearchRecord::Get().GetDefaultSection());
        // The picker is a child of the main window, so a command event from its link can climb to
        // that window as one from a picker in a panel would. Its table is chosen by the record's
        // type.
        auto* picker = new RecordPicker(m_frame, wxID_ANY);
        picker->SetTable(Database::Get()->GetTableOfType(record->GetRecordType()));
        picker->SetRecord(record);
        PressLink(picker);
        EXPECT_EQ(m_frame->GetCurrentRecord(), record);
        picker->Destroy();
    }
    // Looking at records by any of these routes must leave the database unmodified.
    EXPECT_FALSE(Database::Get()->IsModified());
    for (const auto& [type, count] : perKind)
        RecordProperty("opened_type_" + std::to_string(type), static_cast<int>(count));
}

// Every link a panel shows (a person's club, a city's nation...) opens its
// record, in every panel of the factory table, for a record of each shape.
TEST_F(EveryRecordOpensTest, EveryLinkAPanelShowsOpensItsRecord)
{
    Database* db = Database::Get();
    size_t followed = 0;
    for (BaseDatabaseTable* table : db->GetRecordTables()) {
        for (DatabaseRecord* record : OnePerShape(table, {})) {
            for (uint32_t section : OwnSections(record)) {
                if (!HasPanel(record->GetRecordType(), section))
                    continue;
                SCOPED_TRACE(DescribeShown(record, section));
                m_frame->ShowRecord(record, section);
                // Stops the test if the record is not up, since the pickers collected next would
                // belong to some other panel.
                ASSERT_EQ(m_frame->GetCurrentRecord(), record);
                std::vector<RecordPicker*> pickers;
                CollectPickers(m_frame->GetSectionPanel()->GetCurrentPanel(), pickers);
                // The vector is refilled inside the loop while p keeps counting, so the pickers
                // must come back in the same order. After link 0 is followed, p = 1 takes the
                // second picker of the newly collected ones.
                for (size_t p = 0; p < pickers.size(); ++p) {
                    DatabaseRecord* linked = pickers[p]->GetRecord();
                    // A picker that holds no record has no link to follow and is not counted.
                    if (linked == nullptr)
                        continue;
                    SCOPED_TRACE(DescribeShown(linked, linked->GetCurrentSection()));
                    PressLink(pickers[p]);
                    ExpectOpened(linked, record);
                    ++followed;
                    // Back to the record, whose panel is the same one again.
                    m_frame->ShowRecord(record, section);
                    // Pointers from before the jump are dropped, not reused. Without the clear,
                    // three pickers would become six and the loop would run on over the repeats.
                    pickers.clear();
                    CollectPickers(m_frame->GetSectionPanel()->GetCurrentPanel(), pickers);
                }
            }
        }
    }
    EXPECT_FALSE(db->IsModified());
    RecordProperty("links_followed", static_cast<int>(followed));
}

// Every Create command makes a record and shows it in its first section,
// in that section's panel; one whose kind has no panel there yet is
// disabled and makes nothing.
TEST_F(EveryRecordOpensTest, EveryCreateCommandShowsItsRecordInItsFirstSectionOrIsDisabled)
{
    namespace Type = vex::RecordType;
    namespace Section = vex::Section;
    // Two commands make a person and differ only in the section they open, so the record type
    // alone does not settle which section is expected.
    const struct
    {
        const char* item;
        int recordType;
        uint32_t firstSection;
    } commands[] = {
        { "CreatePersonMenuItem", Type::kPerson, Section::kPersonDetails },
        { "CreateRetiredPersonMenuItem", Type::kPerson, Section::kRetiredPersonDetails },
        { "CreateClubMenuItem", Type::kClub, Section::kClubDetails },
        { "CreateCityMenuItem", Type::kCity, Section::kCityDetails },
        { "CreateStadiumMenuItem", Type::kStadium, Section::kStadiumDetails },
        { "CreateWeatherMenuItem", Type::kWeather, Section::kWeatherDetails },
        { "CreateInjuryMenuItem", Type::kInjury, Section::kInjuryDetails },
        { "CreateMediaSourceMenuItem", Type::kMediaSource, Section::kMediaSourceDetails },
        { "CreateAwardMenuItem", Type::kAward, Section::kAwardDetails },
    };
    Database* db = Database::Get();
    for (const auto& command : commands) {
        SCOPED_TRACE(command.item);
        const BaseDatabaseTable* table = db->GetTableOfType(command.recordType);
        ASSERT_NE(table, nullptr);
        // Taken before the command, as it is also the index the new record should get: with 5
        // records in the table, the new one is at index 5 and the count becomes 6.
        const uint32_t count = table->GetCount();
        ShowSearchSection(SearchRecord::Get().GetDefaultSection());
        const bool offered = EnabledMenuItems(*m_frame).count(command.item) != 0;
        EXPECT_EQ(offered, HasPanel(command.recordType, command.firstSection));
        // Sent even when the item is disabled, so that the branch below proves the command does
        // nothing, not just that its menu item is greyed.
        SendMenuCommand(*m_frame, command.item);
        if (!offered) {
            EXPECT_EQ(table->GetCount(), count);
            EXPECT_EQ(m_frame->GetCurrentRecord(), &SearchRecord::Get());
            continue;
        }
        ASSERT_EQ(table->GetCount(), count + 1);
        DatabaseRecord* made = table->GetRecord(static_cast<int32_t>(count));
        EXPECT_EQ(m_frame->GetCurrentRecord(), made);
        const std::vector<uint32_t> sections = OwnSections(made);
        ASSERT_FALSE(sections.empty());
        EXPECT_EQ(sections.front(), command.firstSection);
        wxString title;
        ASSERT_TRUE(made->GetSectionTitle(sections.front(), title));
        EXPECT_EQ(SelectedSection(*m_frame), title);
        EXPECT_EQ(m_frame->GetSectionPanel()->GetCurrentPanel()->GetRecord(), made);
    }
}
