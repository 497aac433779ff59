/*
 * Runs the delete clean-ups over the nation records and works out where each nation's names lie in
 * the name tables. A clean-up visits the nations one by one and leaves the actual clearing to
 * Nation, except for the capital city, which is compared and cleared here. The name ranges are
 * built in two passes: a reset of all nations, then one walk through each name table.
 */
#include "world/NationTable.h"

#include "core/DatabaseProgress.h"
#include "core/DatabaseTables.h"
#include "core/RecordTypes.h"
#include "people/PersonNameTable.h"
#include "world/TableSweep.h"

NationTable::NationTable()
    : DatabaseTable<Nation>(TableTraits(vex::RecordType::kNation, TableTraits::kNamed | TableTraits::kLinked))
{
}

void NationTable::RemovePerson(Person* person)
{
    vex::ForEachRecord(*this, [person](Nation& nation) { nation.RemovePersonReferences(person); });
}

void NationTable::RemoveClub(Club* club)
{
    vex::ForEachRecord(*this, [club](Nation& nation) { nation.RemoveClubReferences(club); });
}

void NationTable::RemoveTeam(Team* team)
{
    vex::ForEachRecord(*this, [team](Nation& nation) { nation.RemoveTeamReferences(team); });
}

void NationTable::RemoveStadium(Stadium* stadium)
{
    vex::ForEachRecord(*this, [stadium](Nation& nation) { nation.RemoveStadiumReferences(stadium); });
}

void NationTable::RemoveCity(const City* city)
{
    if (city == nullptr)
        return;
    vex::ForEachRecord(*this, [city](Nation& nation) {
        if (nation.GetCapitalCity() == city)
            nation.SetCapitalCity(nullptr);
    });
}

// The name tables have been sorted by nation and renumbered just before,
// so each nation's names form one run: its start is the position of the
// run's first name (which is that name's table index) and its count the
// run's length.
void NationTable::ComputeNameRanges(DatabaseTables& database, DatabaseProgress* progress)
{
    // One step is for the reset and one for each of the three name tables.
    if (progress != nullptr)
        progress->BeginPart(4);
    // The reset must come first because counting adds to the stored count. A nation without names
    // of a kind keeps start -1 and count 0.
    vex::ForEachRecord(*this, [](Nation& nation) {
        for (int kind = 0; kind < Nation::kNameKindCount; ++kind) {
            nation.SetNameStart(static_cast<Nation::NameKind>(kind), -1);
            nation.SetNameCount(static_cast<Nation::NameKind>(kind), 0);
        }
    });
    if (progress != nullptr)
        progress->StepPart();
    // The order must match the NameKind values, since the index serves as both table position and
    // kind.
    const PersonNameTable* tables[Nation::kNameKindCount] = {
        database.GetFirstNameTable(), database.GetSecondNameTable(), database.GetCommonNameTable()};
    for (int kind = 0; kind < Nation::kNameKindCount; ++kind) {
        CountNamesForNation(*tables[kind], static_cast<Nation::NameKind>(kind));
        if (progress != nullptr)
            progress->StepPart();
    }
}

void NationTable::CountNamesForNation(const PersonNameTable& names, Nation::NameKind kind)
{
    // A new start is set whenever the nation differs from the one before. For names of A, A, none,
    // B, nation A gets start 0 and count 2, and B gets start 3 and count 1. Unsorted names A, B, A
    // would move A's start to 2 while its count became 2, which is no real range.
    const Nation* previous = nullptr;
    const int32_t count = static_cast<int32_t>(names.GetCount());
    for (int32_t i = 0; i < count; ++i) {
        const PersonName* name = names.GetAt(i);
        Nation* nation = name != nullptr ? name->GetNation() : nullptr;
        if (nation != nullptr) {
            if (nation != previous)
                nation->SetNameStart(kind, i);
            nation->SetNameCount(kind, nation->GetNameCount(kind) + 1);
        }
        previous = nation;
    }
}
