#include "bench/SearchBench.h"

#include "core/Database.h"
#include "core/DatabaseRecord.h"
#include "core/StringUtils.h"
#include "filters/SearchData.h"
#include "people/PersonTable.h"

#include <wx/string.h>

#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Letters found in many names but not in all, so that most records are
// tested through every name form they have.
const char* const kSearchText = "ber";

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

} // namespace

void MeasureSearch(Database& database, SearchFigures& figures)
{
    PersonTable& people = *database.GetPersonTable();
    figures.people = people.GetCount();

    SearchData search;
    search.SetTable(&people);
    search.SetSearchText(kSearchText);
    Clock::time_point start = Clock::now();
    search.Search(nullptr);
    figures.searchSeconds = Seconds(start);
    figures.found = search.GetResults().GetCount();

    // The scan takes the names out first, so that it times only the folding
    // and the containment test a search must do at the least.
    std::vector<wxString> names;
    names.reserve(figures.people);
    for (uint32_t i = 0; i < people.GetCount(); ++i) {
        const DatabaseRecord* record = people.GetRecord(static_cast<int32_t>(i));
        wxString name;
        if (record != nullptr && record->IsSearchable() && record->GetName(name))
            names.push_back(name);
    }
    wxString folded;
    wxString text;
    LowerCaseFoldAccents(kSearchText, text);
    start = Clock::now();
    for (const wxString& name : names) {
        LowerCaseFoldAccents(name, folded);
        if (folded.find(text) != wxString::npos)
            ++figures.scanned;
    }
    figures.scanSeconds = Seconds(start);

    SearchData all;
    all.SetTable(&people);
    all.Search(nullptr);
    start = Clock::now();
    all.SortResults();
    figures.sortSeconds = Seconds(start);
}
