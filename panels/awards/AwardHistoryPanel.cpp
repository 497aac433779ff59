/*
 * Edits an award's history as a list of lines with the details of the selected one. The panel
 * gives its base an empty field table and leaves the work to a single ListDetail part, made from
 * the fields of a line, the operations on the award and a form that names the controls. AddPlace
 * writes the same four rows for each place, which differ only in control names and index.
 */
#include "panels/awards/AwardHistoryPanel.h"

#include "panels/binding/Fields.h"
#include "panels/binding/ListDetail.h"
#include "people/PersonTable.h"
#include "world/AwardHistory.h"
#include "world/ClubTable.h"

namespace {

// A line of the award's history: its year and its first three places.
using Line = AwardHistory;
using HistoryList = ListDetail<Award, Line>;

// The person, name, value and club of one place. The name is the person's
// while one is linked (the setter copies it), so it is edited only for a
// place without a person.
template <int Place>
void AddPlace(FieldTable<Line>& table, const char* person, const char* name, const char* info, const char* club)
{
    using F = Fields<Line>;
    // Place is a template argument, so the lambdas can use it without capturing anything. In
    // AddPlace<1>, for example, this picker reads GetPlaced(1) and writes SetPlaced(1, placed).
    table.push_back(F::Picker(
        person, &Database::GetPersonTable, [](const Line& line) { return line.GetPlaced(Place); },
        [](Line& line, Person* placed) { line.SetPlaced(Place, placed); }));
    table.push_back(F::Text(
        name, [](const Line& line) { return line.GetPlacedName(Place); },
        [](Line& line, const wxString& text) { line.SetPlacedName(Place, text); })
                        .EnabledWhen([](const Line& line) { return line.GetPlaced(Place) == nullptr; }));
    // The value is narrowed to sixteen bits when stored, so the control's range must lie within
    // -32768 to 32767.
    table.push_back(F::Spin(
        info, [](const Line& line) { return line.GetPlacedInfo(Place); },
        [](Line& line, int value) { line.SetPlacedInfo(Place, static_cast<int16_t>(value)); }));
    table.push_back(F::Picker(
        club, &Database::GetClubTable, [](const Line& line) { return line.GetPlacedClub(Place); },
        [](Line& line, Club* placed) { line.SetPlacedClub(Place, placed); }));
}

FieldTable<Line> LineFields()
{
    FieldTable<Line> table = { Fields<Line>::Spin("Year", &Line::GetYear, &Line::SetYear) };
    // Places count from zero, so index 0 is the winner, the same index LineOperations uses for the
    // record of a line.
    AddPlace<0>(table, "FirstPlaced", "FirstPlacedName", "FirstPlacedInfo", "FirstPlacedClub");
    AddPlace<1>(table, "SecondPlaced", "SecondPlacedName", "SecondPlacedInfo", "SecondPlacedClub");
    AddPlace<2>(table, "ThirdPlaced", "ThirdPlacedName", "ThirdPlacedInfo", "ThirdPlacedClub");
    return table;
}

HistoryList::Operations LineOperations()
{
    HistoryList::Operations operations;
    operations.list = HistoryList::Operations::ListedAsRecords(&Award::GetHistories);
    // The award creates and deletes its own lines; the part only asks for a new one or names the
    // one to delete.
    operations.add = [](Award& award) { return award.AddHistory(); };
    operations.remove = [](Award& award, Line* line) { award.DeleteHistory(line); };
    // A line stands for its first-placed person. It has no record when nobody is linked there,
    // even if a name was typed for the place.
    operations.recordOf = [](Line& line) -> DatabaseRecord* { return line.GetPlaced(0); };
    return operations;
}

} // namespace

AwardHistoryPanel::AwardHistoryPanel(wxWindow* parent)
    : AwardPanel(parent, "AwardHistoryPanel", vex::Section::kAwardHistory, {})
{
    // Changing a year can move its line in the sorted list, and changing the winner alters the
    // line's record, so the list is filled again after a change.
    AddPart(std::make_unique<HistoryList>(LineFields(), LineOperations(),
        ListDetailForm()
            .Names("AwardHistoryList", "AddHistory", "DeleteHistory")
            .SortedBy("year")
            .RefillAfterChange()
            .DetailSizers({ "Year", "SecondPlaced" })));
}
