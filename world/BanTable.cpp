#include "world/BanTable.h"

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

BanTable::BanTable() : DatabaseTable<Ban>(MakeTraits())
{
}

void BanTable::RemovePerson(const Person* person)
{
    if (person == nullptr)
        return;
    for (uint32_t i = 0; i < GetCount(); ++i) {
        Ban* ban = GetAt(static_cast<int32_t>(i));
        if (ban != nullptr && ban->GetPerson() == person)
            ban->SetPerson(nullptr);
    }
}
