/*
 * Drives a real main window with synthesized events and times how soon a person's section is
 * drawn, first from the search list, then from the recent items. One pick of players serves both
 * rounds, and the second round fails for a player who is not among the recent items by then.
 * Waiting events are run before each clock starts, while the handlers and the drawing fall inside
 * the timed span. The search record and the panel cache outlive the window, so both are reset at
 * the end.
 */
#include "bench/PersonBench.h"

#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/frame/DBRecordListBox.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/SearchPanel.h"
#include "editor/search/SearchRecordPanel.h"
#include "filters/SearchRecord.h"
#include "people/ActualPerson.h"

#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// People opened; the first opening, which builds the panel, is not timed.
constexpr int kPeople = 15;

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Taken by value, so the sort leaves the caller's order alone. Fifteen times give the one at index
// 7; an even count gives the upper of the middle two.
double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

// Handling one event can queue others, so a single pass may leave work that would then fall into
// the next timed span.
void Flush()
{
    for (int i = 0; i < 3; ++i)
        wxYield();
}

DBRecordListCtrl* ListOf(MainFrame& frame)
{
    auto* panel = dynamic_cast<SearchRecordPanel*>(frame.GetSectionPanel()->GetCurrentPanel());
    return panel != nullptr ? panel->GetSearchPanel()->GetResultList() : nullptr;
}

// Players spread over the list, each left in the player data section as a
// user who looked at a player's ratings before would find them.
std::vector<DatabaseRecord*> PickPlayers(DBRecordListCtrl& list)
{
    std::vector<DatabaseRecord*> players;
    const long rows = list.GetItemCount();
    const DBRecordArray& results = list.GetSearchData()->GetResults();
    // The step offers about four candidates for each of the 16 places, since rows that are not
    // players are skipped: 6400 rows give a step of 100 and 64 candidates. Below 64 rows the
    // division gives 0, and the lower bound of 1 keeps the loop moving.
    for (long row = 0; row < rows && static_cast<int>(players.size()) < kPeople + 1;
         row += std::max(1L, rows / (4 * (kPeople + 1)))) {
        auto* person = dynamic_cast<ActualPerson*>(results.GetAt(static_cast<size_t>(row)));
        if (person == nullptr || !person->IsPlayer(true) || person->GetPlayer() == nullptr)
            continue;
        person->SetCurrentSection(vex::Section::kPersonPlayerData);
        players.push_back(person);
    }
    return players;
}

// A double click on the person's line: the line selected, then activated.
bool DoubleClick(MainFrame& frame, DatabaseRecord* person)
{
    DBRecordListCtrl* list = ListOf(frame);
    const long row = list != nullptr ? list->FindObjectRow(person) : -1;
    if (row < 0)
        return false;
    list->SelectRecord(person);
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    activated.SetEventObject(list);
    activated.m_itemIndex = row;
    list->GetEventHandler()->ProcessEvent(activated);
    // ProcessEvent has run the handlers by the time it returns, but painting would wait for the
    // event loop; Update draws now, inside the caller's timed span.
    frame.Update();
    return frame.GetCurrentRecord() == person;
}

// A click on the person's line of the recent items.
bool ChooseRecent(MainFrame& frame, DatabaseRecord* person)
{
    DBRecordListBox* recent = frame.GetRecentItems();
    const DBRecordArray& lines = recent->GetRecords();
    int line = -1;
    for (size_t i = 0; i < lines.GetCount(); ++i)
        if (lines.GetAt(i) == person)
            line = static_cast<int>(i);
    if (line < 0)
        return false;
    // Selecting a line from code sends no wxEVT_LISTBOX, so the event is built and sent by hand
    // below.
    recent->SetSelection(line);
    wxCommandEvent selected(wxEVT_LISTBOX, recent->GetId());
    selected.SetEventObject(recent);
    selected.SetInt(line);
    recent->GetEventHandler()->ProcessEvent(selected);
    frame.Update();
    return frame.GetCurrentRecord() == person;
}

} // namespace

bool MeasurePersonOpening(Database& database, PersonFigures& figures)
{
    SearchRecord& search = SearchRecord::Get();
    search.SetDatabase(&database);
    search.SetCurrentSection(vex::Section::kSearchPeople);
    RecordPanelCache::Get().Clear();
    auto* frame = new MainFrame;
    frame->Show();
    Flush();
    DBRecordListCtrl* list = ListOf(*frame);
    bool measured = list != nullptr;
    if (measured) {
        // Enter in the empty box lists every person.
        wxTextCtrl* box = dynamic_cast<SearchRecordPanel*>(frame->GetSectionPanel()->GetCurrentPanel())
                              ->GetSearchPanel()
                              ->GetSearchBox();
        wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
        enter.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(enter);
        Flush();
        figures.people = static_cast<unsigned long>(list->GetItemCount());
    }
    const std::vector<DatabaseRecord*> players = measured ? PickPlayers(*list) : std::vector<DatabaseRecord*>();
    // Each round leaves its first player untimed, so three players are the least that give two
    // times per median.
    measured = measured && players.size() >= 3;

    std::vector<double> opening;
    for (size_t i = 0; measured && i < players.size(); ++i) {
        frame->ShowRecord(&search, vex::Section::kSearchPeople);
        Flush();
        const Clock::time_point start = Clock::now();
        measured = DoubleClick(*frame, players[i]);
        if (i > 0)
            opening.push_back(Milliseconds(start));
    }
    std::vector<double> next;
    for (size_t i = 1; measured && i < players.size(); ++i) {
        frame->ShowRecord(players[i - 1], vex::Section::kPersonPlayerData);
        Flush();
        const Clock::time_point start = Clock::now();
        measured = ChooseRecent(*frame, players[i]);
        next.push_back(Milliseconds(start));
    }
    figures.openMilliseconds = Median(opening);
    figures.nextMilliseconds = Median(next);

    // Reached after a failure too, as nothing returns early once the window exists. Destroy only
    // schedules a top-level window for deletion, so events are run before the cache is cleared and
    // the database detached.
    frame->Destroy();
    Flush();
    RecordPanelCache::Get().Clear();
    search.SetDatabase(nullptr);
    return measured;
}
