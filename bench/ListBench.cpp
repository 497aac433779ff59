#include "bench/ListBench.h"

#include "core/DatabaseRecord.h"
#include "core/FoldedText.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "database/Database.h"
#include "editor/search/ColumnListCatalogue.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/SearchPanel.h"
#include "filters/SearchRecord.h"
#include "filters/SectionSearchData.h"
#include "people/PersonTable.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 7;
constexpr int kPages = 20;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// One piece of timed work, with what must happen before it untimed.
struct Timed
{
    std::function<void()> prepare;
    std::function<void()> work;
};

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The medians of kRuns timings of each of two pieces of work, run in
// turn, so that a change in the machine's load falls on both alike.
std::pair<double, double> MedianSecondsInTurn(const Timed& first, const Timed& second)
{
    std::vector<double> firstTimes, secondTimes;
    for (int run = 0; run < kRuns; ++run) {
        for (const Timed* timed : {&first, &second}) {
            timed->prepare();
            const Clock::time_point start = Clock::now();
            timed->work();
            (timed == &first ? firstTimes : secondTimes).push_back(Seconds(start));
        }
    }
    return {Median(firstTimes), Median(secondTimes)};
}

// Lets the toolkit draw what is pending.
void Flush()
{
    for (int i = 0; i < 3; ++i)
        wxYield();
}

// Each row's value of the property as the sort compares it: numbers
// aside, texts and records' names lower-cased and accent-folded.
std::vector<wxString> FetchTexts(const DBRecordArray& rows, uint32_t property)
{
    std::vector<wxString> values(rows.GetCount());
    PropertyValue value;
    wxString name;
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        const DatabaseRecord* record = rows.GetAt(i);
        if (record == nullptr || !record->GetPropertyWithoutAccents(property, value))
            continue;
        if (value.IsRecord()) {
            name.clear();
            if (value.GetRecord() != nullptr)
                value.GetRecord()->GetName(name);
            LowerCaseFoldAccents(name, values[i]);
        } else {
            LowerCaseFoldAccents(value.GetString(), values[i]);
        }
    }
    return values;
}

// The rows in one fixed random order: every sort, of the list or of the
// plain values, starts from the same unsorted rows.
DBRecordArray Shuffled(const DBRecordArray& rows)
{
    std::vector<DatabaseRecord*> order;
    order.reserve(rows.GetCount());
    for (size_t i = 0; i < rows.GetCount(); ++i)
        order.push_back(rows.GetAt(i));
    std::shuffle(order.begin(), order.end(), std::mt19937(2008));
    DBRecordArray shuffled;
    shuffled.Reserve(order.size());
    for (DatabaseRecord* record : order)
        shuffled.Add(record);
    return shuffled;
}

// Sorting the rows' values of the property, fetched beforehand, as a plain
// array; values holds the array while the work runs.
Timed KeySort(const DBRecordArray& rows, uint32_t property, std::vector<wxString>& values)
{
    auto fetched = std::make_shared<const std::vector<wxString>>(FetchTexts(rows, property));
    return {[fetched, &values] { values = *fetched; }, [&values] { std::sort(values.begin(), values.end()); }};
}

int ColumnOf(const BasePropertiedListCtrl& list, uint32_t property)
{
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        if (list.GetColumnProperty(column) == property)
            return column;
    }
    return -1;
}

// A click on the column's header, until the list is drawn again. Before
// each click the list shows the rows unsorted again, with no sort column,
// so that every click sorts them afresh in ascending order.
Timed HeaderClick(DBRecordListCtrl& list, const DBRecordArray& rows, uint32_t property)
{
    const int column = ColumnOf(list, property);
    SearchData* search = list.GetSearchData();
    return {[&list, &rows, search] {
                search->SetResults(rows);
                search->SetSortKey(vex::kNullCode);
                list.SetSearchData(search);
                Flush();
            },
        [&list, column] {
            wxListEvent click(wxEVT_LIST_COL_CLICK, list.GetId());
            click.SetEventObject(&list);
            click.m_col = column;
            list.GetEventHandler()->ProcessEvent(click);
            list.Update();
        }};
}

} // namespace

bool MeasureLists(Database& database, const wxString& dataFolder, ListFigures& figures)
{
    ColumnListCatalogue::Get().Load(wxFileName(dataFolder, wxS("EditorColumns.xml")).GetFullPath());
    SearchRecord::Get().SetDatabase(&database);
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("editorbench"), wxDefaultPosition, wxSize(900, 650));
    auto* panel = new SearchPanel;
    panel->Create(frame);
    DBRecordListCtrl* list = panel->GetResultList();
    wxTextCtrl* box = panel->GetSearchBox();
    if (list == nullptr || box == nullptr || ColumnOf(*list, vex::FourCC("name")) < 0) {
        frame->Destroy();
        return false;
    }
    panel->SetSearchData(SearchRecord::Get().GetSearch(vex::FourCC("srcp")));
    frame->Show();
    Flush();

    // Every person, from Enter in the empty box to the first page drawn.
    SearchData alone(*panel->GetSearchData());
    const Timed search = {[] {}, [&] { alone.Search(nullptr); }};
    const Timed shown = {[] { Flush(); },
        [&] {
            wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
            enter.SetEventObject(box);
            box->GetEventHandler()->ProcessEvent(enter);
            list->Update();
        }};
    std::tie(figures.searchSeconds, figures.listSeconds) = MedianSecondsInTurn(search, shown);
    figures.rows = static_cast<unsigned long>(list->GetItemCount());

    const DBRecordArray rows = Shuffled(panel->GetSearchData()->GetResults());
    std::vector<wxString> values;
    std::tie(figures.nameKeySortSeconds, figures.nameClickSeconds) = MedianSecondsInTurn(
        KeySort(rows, vex::FourCC("name"), values), HeaderClick(*list, rows, vex::FourCC("name")));
    std::tie(figures.clubKeySortSeconds, figures.clubClickSeconds) = MedianSecondsInTurn(
        KeySort(rows, vex::FourCC("club"), values), HeaderClick(*list, rows, vex::FourCC("club")));

    std::vector<double> pages;
    const int perPage = std::max(1, list->GetCountPerPage());
    for (int page = 1; page <= kPages; ++page) {
        Flush();
        const Clock::time_point start = Clock::now();
        list->ScrollLines(perPage);
        list->Update();
        pages.push_back(Seconds(start) * 1000.0);
    }
    figures.pageMilliseconds = Median(pages);

    frame->Destroy();
    Flush();
    SearchRecord::Get().SetDatabase(nullptr);
    return figures.rows > 0;
}
