/*
 * Sets up the ban table and detaches a deleted person from its bans.
 */
#include "world/BanTable.h"

#include "core/RecordTypes.h"

BanTable::BanTable()
    : DatabaseTable<Ban>(TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}

void BanTable::RemovePerson(const Person* person)
{
    // Otherwise null would match each ban that already names nobody.
    if (person == nullptr)
        return;
    for (uint32_t i = 0; i < GetCount(); ++i) {
        Ban* ban = GetAt(static_cast<int32_t>(i));
        if (ban != nullptr && ban->GetPerson() == person)
            ban->SetPerson(nullptr);
    }
}
