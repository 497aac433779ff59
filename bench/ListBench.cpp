#include "bench/ListBench.h"

#include "core/Database.h"
#include "core/DatabaseRecord.h"
#include "core/FourCC.h"
#include "core/PropertyValue.h"
#include "core/StringUtils.h"
#include "editor/ColumnListCatalogue.h"
#include "editor/DBRecordListCtrl.h"
#include "editor/SearchPanel.h"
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
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
constexpr int kPages = 20;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The median of kRuns timings of work, each after prepare (not timed).
double MedianSeconds(const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        const Clock::time_point start = Clock::now();
        work();
        times.push_back(Seconds(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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

double KeySortSeconds(const DBRecordArray& rows, uint32_t property)
{
    const std::vector<wxString> fetched = FetchTexts(rows, property);
    std::vector<wxString> values;
    return MedianSeconds([&] { values = fetched; }, [&] { std::sort(values.begin(), values.end()); });
}

int ColumnOf(const BasePropertiedListCtrl& list, uint32_t property)
{
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        if (list.GetColumnProperty(column) == property)
            return column;
    }
    return -1;
}

// A click on the column's header, until the list is drawn again. The list
// is sorted by another property first, so that every click sorts afresh.
double HeaderClickSeconds(DBRecordListCtrl& list, uint32_t property)
{
    const int column = ColumnOf(list, property);
    return MedianSeconds(
        [&] {
            list.GetSearchData()->SetSortKey(vex::kNullCode);
            Flush();
        },
        [&] {
            wxListEvent click(wxEVT_LIST_COL_CLICK, list.GetId());
            click.SetEventObject(&list);
            click.m_col = column;
            list.GetEventHandler()->ProcessEvent(click);
            list.Update();
        });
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
    figures.searchSeconds = MedianSeconds([] {}, [&] { alone.Search(nullptr); });
    figures.listSeconds = MedianSeconds([&] { Flush(); },
        [&] {
            wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
            enter.SetEventObject(box);
            box->GetEventHandler()->ProcessEvent(enter);
            list->Update();
        });
    figures.rows = static_cast<unsigned long>(list->GetItemCount());

    const DBRecordArray& rows = panel->GetSearchData()->GetResults();
    figures.nameKeySortSeconds = KeySortSeconds(rows, vex::FourCC("name"));
    figures.clubKeySortSeconds = KeySortSeconds(rows, vex::FourCC("club"));
    figures.nameClickSeconds = HeaderClickSeconds(*list, vex::FourCC("name"));
    figures.clubClickSeconds = HeaderClickSeconds(*list, vex::FourCC("club"));

    std::vector<double> pages;
    const int perPage = std::max(1, list->GetCountPerPage());
    for (int page = 1; page <= kPages; ++page) {
        Flush();
        const Clock::time_point start = Clock::now();
        list->ScrollLines(perPage);
        list->Update();
        pages.push_back(Seconds(start) * 1000.0);
    }
    std::sort(pages.begin(), pages.end());
    figures.pageMilliseconds = pages[pages.size() / 2];

    frame->Destroy();
    Flush();
    SearchRecord::Get().SetDatabase(nullptr);
    return figures.rows > 0;
}
