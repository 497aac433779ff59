#include "bench/SearchBench.h"

#include "bench/Median.h"

#include "core/DatabaseRecord.h"
#include "core/FoldedText.h"
#include "core/FourCC.h"
#include "database/Database.h"
#include "filters/DefaultFilter.h"
#include "filters/SearchData.h"
#include "filters/SearchSortKeys.h"
#include "people/ActualPerson.h"
#include "people/PersonName.h"
#include "people/PersonTable.h"
#include "people/RetiredPerson.h"

#include <wx/string.h>

#include <algorithm>
#include <vector>

namespace {

// Letters found in many names but not in all, so that most records are
// tested through every name form they have.
const char* const kSearchText = "ber";

// The names of one person in the order a name search tests them, without
// the forms it skips as equal to one tested before.
void AddNameForms(const DatabaseRecord& record, std::vector<wxString>& forms)
{
    if (const auto* retired = dynamic_cast<const RetiredPerson*>(&record)) {
        forms.push_back(retired->GetFirstName() + " " + retired->GetSecondName());
        if (!retired->GetFirstName().empty() && !retired->GetSecondName().empty())
            forms.push_back(retired->GetSecondName() + ", " + retired->GetFirstName());
        return;
    }
    const auto* person = dynamic_cast<const ActualPerson*>(&record);
    if (person == nullptr)
        return;
    const PersonName* common = person->GetCommonNameRecord();
    const PersonName* first = person->GetFirstNameRecord();
    const PersonName* second = person->GetSecondNameRecord();
    if (common != nullptr)
        forms.push_back(common->GetText());
    wxString name;
    if (person->GetFirstAndSecondName(name))
        forms.push_back(name);
    if (common == nullptr && first != nullptr && second != nullptr)
        forms.push_back(second->GetText() + ", " + first->GetText());
    forms.push_back(person->GetFullName());
}

// The name forms of every searchable person, and where each person's end.
struct NameForms
{
    std::vector<wxString> forms;
    std::vector<size_t> ends;
};

void TakeNameForms(const PersonTable& people, NameForms& names)
{
    for (uint32_t i = 0; i < people.GetCount(); ++i) {
        const DatabaseRecord* record = people.GetRecord(static_cast<int32_t>(i));
        if (record == nullptr || !record->IsSearchable())
            continue;
        AddNameForms(*record, names.forms);
        names.ends.push_back(names.forms.size());
    }
}

// The floor of a name search: each form folded and tested in turn, the
// person found at the first that holds the text.
unsigned long Scan(const NameForms& names, const wxString& text)
{
    unsigned long found = 0;
    FoldedText folded;
    size_t form = 0;
    for (const size_t end : names.ends) {
        for (; form < end; ++form) {
            folded.Clear();
            folded.Append(names.forms[form]);
            if (folded.Contains(text)) {
                ++found;
                break;
            }
        }
        form = end;
    }
    return found;
}

void MeasureSort(PersonTable& people, SearchFigures& figures)
{
    SearchData all;
    all.SetTable(&people);
    DBRecordArray tableOrder;
    for (uint32_t i = 0; i < people.GetCount(); ++i)
        tableOrder.Add(people.GetRecord(static_cast<int32_t>(i)));
    figures.sortSeconds = MedianSeconds([&] { all.SetResults(tableOrder); },
                                        [&] {
                                            all.SortResults();
                                            return true;
                                        });

    // The same keys fetched beforehand, then only sorted.
    std::vector<const DatabaseRecord*> records(tableOrder.GetCount());
    for (size_t i = 0; i < records.size(); ++i)
        records[i] = tableOrder.GetAt(i);
    SearchSortKeys fetched;
    fetched.Fetch(records.data(), records.size(), vex::FourCC("name"));
    std::vector<SearchSortKey> keys;
    figures.keySortSeconds = MedianSeconds([&] { keys = fetched.GetKeys(); },
                                           [&] {
                                               std::sort(keys.begin(), keys.end(),
                                                         [](const SearchSortKey& a, const SearchSortKey& b) {
                                                             return a.Compare(b) < 0;
                                                         });
                                               return true;
                                           });
}

} // namespace

bool MeasureSearch(Database& database, SearchFigures& figures)
{
    PersonTable& people = *database.GetPersonTable();
    figures.people = people.GetCount();

    // As the search section runs it: every rule of the people's filter,
    // only the name rule active.
    SearchData search;
    search.SetTable(&people);
    search.SetSearchFilter(vex::DefaultFilterOf(people));
    search.SetSearchText(kSearchText);
    figures.searchSeconds = MedianSeconds([&] {
        search.Search(nullptr);
        return true;
    });
    figures.found = search.GetResults().GetCount();

    NameForms names;
    TakeNameForms(people, names);
    wxString text;
    LowerCaseFoldAccents(kSearchText, text);
    figures.scanSeconds = MedianSeconds([&] {
        figures.scanned = Scan(names, text);
        return true;
    });

    MeasureSort(people, figures);
    return figures.scanned == figures.found;
}
