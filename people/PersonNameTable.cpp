/*
 * Shares one name record among users with the same text and nation, and removes it when its last
 * user lets go. FindOrAdd and Release move the same count, so each name obtained needs one
 * matching release.
 */
#include "people/PersonNameTable.h"

#include "core/DatabaseTables.h"
#include "core/RecordTypes.h"
#include "people/CommonNameLinkTable.h"

PersonNameTable::PersonNameTable()
    : DatabaseTable<PersonName>(
        TableTraits(vex::RecordType::kNone, TableTraits::kEdited | TableTraits::kLinked))
{
}

void PersonNameTable::OrderForSave(DatabaseProgress* progress)
{
    Sort(ComparePersonNames, true, progress);
}

PersonName* PersonNameTable::FindOrAdd(const wxString& text, Nation* nation)
{
    const int32_t count = static_cast<int32_t>(GetCount());
    for (int32_t i = 0; i < count; ++i) {
        PersonName* name = GetAt(i);
        // A full name is passed over, so the scan may still find a later record with the same
        // text, or else a new one is made.
        if (name == nullptr || name->GetNation() != nation || name->IsCountFull())
            continue;
        if (name->GetText() == text) {
            name->AddReference();
            return name;
        }
    }
    PersonName* name = new PersonName;
    if (!name->CreateNew()) {
        delete name;
        return nullptr;
    }
    name->SetText(text);
    // CreateNew left the count at 0; the caller is the first user.
    name->SetReferenceCount(1);
    name->SetNation(nation);
    AddRecord(name);
    return name;
}

void PersonNameTable::Release(PersonName* name)
{
    if (name == nullptr || name->ReleaseReference() != 0)
        return;
    // The links go first, while the name they point at still exists.
    DatabaseTables::Get()->GetCommonNameLinkTable()->RemoveLinksTo(name);
    RemoveRecord(name);
}
