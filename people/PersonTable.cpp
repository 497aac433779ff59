/*
 * Numbers, orders and links up the people, and passes the removal of other records on to each
 * living person. Linking takes two passes, a parallel one for what belongs to a single person and
 * a serial one for what people share. The Remove methods use one common walk and differ only in
 * the call they make on each person.
 */
#include "people/PersonTable.h"

#include "core/ParallelFor.h"
#include "core/RecordTypes.h"
#include "people/ActualPerson.h"
#include "people/PersonComparisons.h"

PersonTable::PersonTable()
    : DatabaseTable<Person>(
        TableTraits(vex::RecordType::kPerson, TableTraits::kEdited | TableTraits::kLinked))
{
}

void PersonTable::OrderForSave(DatabaseProgress* progress)
{
    SetIndices(progress);
    // Smaller keys come first. Within a nation, ranking 100 gives the low 16 bits 65535 - 32868 =
    // 32667 and ranking 50 gives 32717, so the 100 is placed ahead.
    SortByKey(PeopleSortKey);
}

void PersonTable::ResolvePointers(DatabaseTables& database, DatabaseProgress* progress)
{
    // Runs long enough to keep a core busy between two looks at the shared
    // counter, short enough to share the work out evenly.
    constexpr size_t kPeoplePerRun = 2048;
    const size_t count = GetCount();
    vex::ParallelFor(
        count, kPeoplePerRun,
        [this, &database](size_t i) {
            // Runs for several people at once, so LinkUpOwnParts must not change anything that two
            // people share.
            if (Person* person = GetAt(static_cast<int32_t>(i)))
                person->LinkUpOwnParts(database);
        },
        progress);
    // Names are shared and their counts are plain integers, so concurrent increments could be
    // lost; the counting therefore waits until the parallel pass is over.
    for (size_t i = 0; i < count; ++i) {
        if (Person* person = GetAt(static_cast<int32_t>(i)))
            person->CountSharedReferences();
    }
}

namespace {

// The count is taken once: the person operations never add or remove people.
template <class Action> void ForEachActualPerson(const PersonTable& table, Action action)
{
    const int32_t count = static_cast<int32_t>(table.GetCount());
    for (int32_t i = 0; i < count; ++i) {
        Person* person = table.GetAt(i);
        if (ActualPerson* actual = person != nullptr ? person->AsActualPerson() : nullptr)
            action(*actual);
    }
}

} // namespace

void PersonTable::RemoveCity(const City* city)
{
    ForEachActualPerson(*this, [city](ActualPerson& person) { person.RemoveCityOfBirth(city); });
}

void PersonTable::RemoveTeam(const Team* team)
{
    ForEachActualPerson(*this, [team](ActualPerson& person) { person.RemoveTeam(team); });
}

void PersonTable::RemoveClub(const Club* club)
{
    ForEachActualPerson(*this, [club](ActualPerson& person) { person.RemoveClub(club); });
}

void PersonTable::RemovePerson(const Person* person)
{
    // The walk does not leave out the person being removed: if still in the table and living, it
    // is called with itself.
    ForEachActualPerson(*this, [person](ActualPerson& other) { other.RemovePerson(person); });
}

void PersonTable::RemoveStadium(const Stadium* stadium)
{
    ForEachActualPerson(*this, [stadium](ActualPerson& person) { person.RemoveStadium(stadium); });
}
