// A living person's second nations, international retirement, bans,
// starting injuries and languages. Bans, starting injuries and language
// links belong to their Database tables: the person only lists them, and
// every one it makes or deletes is added to or removed from its table at
// once.
#include "people/ActualPerson.h"

#include "core/DBRecordArray.h"
#include "core/DatabaseTables.h"
#include "people/BanArray.h"
#include "people/PersonLanguageArray.h"
#include "people/PersonLanguageLink.h"
#include "people/PersonLanguageTable.h"
#include "people/Relationship.h"
#include "people/StartingInjury.h"
#include "people/StartingInjuryArray.h"
#include "people/StartingInjuryTable.h"
#include "world/BanTable.h"
#include "world/Nation.h"

namespace {

DatabaseTables& Db()
{
    return *DatabaseTables::Get();
}

} // namespace

// Second nations and international retirement.

void ActualPerson::GetSecondNations(DBRecordArray& nations) const
{
    // Second nations have no list of their own. They are found by kind among the person's
    // relationships, so a change to those changes this answer too.
    for (uint8_t i = 0; i < GetRelationshipCount(); ++i) {
        const Relationship* relationship = GetRelationshipAt(i);
        if (relationship != nullptr && relationship->IsSecondNation())
            nations.Add(relationship->GetTargetNation());
    }
}

// A nation that is already listed is not added twice.
void ActualPerson::AddSecondNation(Nation* nation)
{
    for (uint8_t i = 0; i < GetRelationshipCount(); ++i) {
        const Relationship* relationship = GetRelationshipAt(i);
        if (relationship != nullptr && relationship->IsSecondNation() && relationship->GetTargetNation() == nation)
            return;
    }
    Relationship* relationship = new Relationship;
    relationship->MakeSecondNation(nation);
    // A relationship that is refused has not become the person's, so it is still this method's to
    // delete.
    if (!AddRelationship(relationship))
        delete relationship;
}

// Returns straight after the first match, so the loop does not go on with indexes that the removal
// may have shifted.
void ActualPerson::RemoveSecondNation(Nation* nation)
{
    for (uint8_t i = 0; i < GetRelationshipCount(); ++i) {
        const Relationship* relationship = GetRelationshipAt(i);
        if (relationship != nullptr && relationship->IsSecondNation() && relationship->GetTargetNation() == nation) {
            RemoveRelationshipAt(i);
            return;
        }
    }
}

// There is no separate flag: the person is retired as long as a relationship of this kind exists.
bool ActualPerson::IsInternationallyRetired() const
{
    for (uint8_t i = 0; i < GetRelationshipCount(); ++i) {
        const Relationship* relationship = GetRelationshipAt(i);
        if (relationship != nullptr && relationship->IsInternationalRetirement())
            return true;
    }
    return false;
}

// The comparison with the current state keeps a second call with true from adding a second
// relationship, and a call with false on a person who is not retired from searching again.
void ActualPerson::SetInternationallyRetired(bool retired)
{
    if (retired == IsInternationallyRetired())
        return;
    if (retired) {
        Relationship* relationship = new Relationship;
        relationship->MakeInternationalRetirement();
        if (!AddRelationship(relationship))
            delete relationship;
        return;
    }
    for (uint8_t i = 0; i < GetRelationshipCount(); ++i) {
        const Relationship* relationship = GetRelationshipAt(i);
        if (relationship != nullptr && relationship->IsInternationalRetirement()) {
            RemoveRelationshipAt(i);
            return;
        }
    }
}

// Bans.

uint8_t ActualPerson::GetBanCount() const
{
    const BanArray* bans = GetExtra(&ActualPersonExtras::bans);
    return bans != nullptr ? static_cast<uint8_t>(bans->GetCount()) : 0;
}

Ban* ActualPerson::GetBanAt(size_t index) const
{
    const BanArray* bans = GetExtra(&ActualPersonExtras::bans);
    return bans != nullptr ? bans->GetAt(index) : nullptr;
}

// A list that is full takes no more: the new ban is not kept either, so no
// ban of the person is left out of its list.
Ban* ActualPerson::AddBan()
{
    Ban* ban = new Ban;
    // A ban that cannot be created is dropped before the person or the table has heard of it.
    if (!ban->CreateNew()) {
        delete ban;
        return nullptr;
    }
    ban->SetPerson(this);
    // A reference to the slot inside the extras, so the array made below is stored there and not
    // in a local copy.
    BanArray*& bans = Extras().bans;
    if (bans == nullptr)
        bans = new BanArray;
    // The list comes before the table because it can refuse. The ban can then be deleted directly,
    // as no table holds it yet.
    if (!bans->Add(ban)) {
        delete ban;
        return nullptr;
    }
    Db().GetBanTable()->AddRecord(ban);
    return ban;
}

// For a ban that already exists: it goes on the list and is not added to BanTable, which AddBan
// does for new ones.
void ActualPerson::AttachBan(Ban* ban)
{
    BanArray*& bans = Extras().bans;
    if (bans == nullptr)
        bans = new BanArray;
    bans->Add(ban);
    TrimExtras();
}

// The list drops the ban first and the table second. Callers should not use the pointer
// afterwards.
void ActualPerson::DeleteBan(Ban* ban)
{
    BanArray* bans = GetExtra(&ActualPersonExtras::bans);
    if (ban == nullptr || bans == nullptr)
        return;
    bans->Remove(ban);
    TrimExtras();
    Db().GetBanTable()->RemoveRecord(ban);
}

// The array supplies the records to remove, so it is cleared only after the loop. The array itself
// is kept empty for later bans.
void ActualPerson::DeleteAllBans()
{
    BanArray* bans = GetExtra(&ActualPersonExtras::bans);
    if (bans == nullptr)
        return;
    BanTable& table = *Db().GetBanTable();
    for (size_t i = 0; i < bans->GetCount(); ++i)
        table.RemoveRecord(bans->GetAt(i));
    bans->Clear();
    TrimExtras();
}

// Starting injuries.

StartingInjury* ActualPerson::AddStartingInjury()
{
    StartingInjury* injury = new StartingInjury;
    if (!injury->CreateNew()) {
        delete injury;
        return nullptr;
    }
    injury->SetPerson(this);
    StartingInjuryArray*& injuries = Extras().startingInjuries;
    if (injuries == nullptr)
        injuries = new StartingInjuryArray;
    // Runs before AddRecord, so a refused injury can be deleted here without a table entry to
    // undo. The extras may have been made just for it, hence the trim.
    if (!injuries->Add(injury)) {
        delete injury;
        TrimExtras();
        return nullptr;
    }
    Db().GetStartingInjuryTable()->AddRecord(injury);
    return injury;
}

// Works through the list as DeleteAllBans does: table first, then the list, then the trim.
void ActualPerson::DeleteAllStartingInjuries()
{
    StartingInjuryArray* injuries = GetExtra(&ActualPersonExtras::startingInjuries);
    if (injuries == nullptr)
        return;
    StartingInjuryTable& table = *Db().GetStartingInjuryTable();
    for (size_t i = 0; i < injuries->GetCount(); ++i)
        table.RemoveRecord(injuries->GetAt(i));
    injuries->Clear();
    TrimExtras();
}

// Languages.

PersonLanguageLink* ActualPerson::AddLanguage()
{
    if (m_languages == nullptr)
        m_languages = new PersonLanguageArray;
    // The link is given its person at construction, before either the list or the table sees it.
    PersonLanguageLink* link = new PersonLanguageLink(this);
    if (!m_languages->Add(link)) {
        delete link;
        return nullptr;
    }
    // Here the table can refuse as well. The link is then already listed, so it must be detached
    // before it is deleted or the list would keep a freed pointer.
    if (!Db().GetPersonLanguageTable()->Add(link)) {
        m_languages->Detach(link);
        delete link;
        return nullptr;
    }
    return link;
}

// Detached from the person first, while the pointer is still good for finding it in the list.
void ActualPerson::DeleteLanguage(PersonLanguageLink* link)
{
    if (link == nullptr || m_languages == nullptr)
        return;
    m_languages->Detach(link);
    Db().GetPersonLanguageTable()->Remove(link);
}

// The list still holds the links while the table removes them one by one, and is emptied at the
// end.
void ActualPerson::DeleteAllLanguages()
{
    if (m_languages == nullptr)
        return;
    PersonLanguageTable& table = *Db().GetPersonLanguageTable();
    for (size_t i = 0; i < m_languages->GetCount(); ++i)
        table.Remove(m_languages->GetAt(i));
    m_languages->Clear();
}
