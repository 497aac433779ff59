#include "world/AwardHistoryTable.h"

namespace {

TableTraits MakeTraits()
{
    TableTraits traits;
    traits.type = 0;
    traits.editorAdds = true;
    traits.editorRemoves = true;
    traits.renumberBeforeSave = true;
    traits.resolveAfterLoad = true;
    return traits;
}

} // namespace

AwardHistoryTable::AwardHistoryTable() : DatabaseTable<AwardHistory>(MakeTraits())
{
}

void AwardHistoryTable::RemovePerson(const Person* person)
{
    for (uint32_t i = 0; i < GetCount(); ++i) {
        if (AwardHistory* history = GetAt(static_cast<int32_t>(i)))
            history->RemovePerson(person);
    }
}

void AwardHistoryTable::RemoveClub(const Club* club)
{
    for (uint32_t i = 0; i < GetCount(); ++i) {
        if (AwardHistory* history = GetAt(static_cast<int32_t>(i)))
            history->RemoveClub(club);
    }
}
