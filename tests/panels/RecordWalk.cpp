/*
 * Makes fresh records for the panel tests and puts a table's records into the order in which a
 * test visits them. Two records have the same shape when their class and their own section codes
 * agree, and one record per shape is enough to reach the different sets of panels. Both public
 * orderings go through one function and differ only in whether repeated shapes are kept at the
 * end.
 */
#include "panels/RecordWalk.h"

#include "core/BaseDatabaseTable.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseRecord.h"
#include "database/Database.h"
#include "editor/frame/RecordPanelCache.h"
#include "panels/PanelTestSupport.h"
#include "people/ActualPerson.h"
#include "people/RetiredPerson.h"
#include "world/Award.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Injury.h"
#include "world/MediaSource.h"
#include "world/Stadium.h"
#include "world/Team.h"
#include "world/Weather.h"

#include <set>
#include <string>
#include <typeinfo>

std::vector<DatabaseRecord*> AddNewRecords(Database& db)
{
    std::vector<DatabaseRecord*> made;
    for (uint8_t type : { ActualPerson::kNonPlayer, ActualPerson::kPlayer, ActualPerson::kPlayerNonPlayer,
             ActualPerson::kOfficial }) {
        ActualPerson* person = db.CreatePerson();
        if (person != nullptr)
            person->SetPersonType(type);
        // Pushed even when null, so the list has 13 entries in a fixed order whatever could not be
        // made; callers must test each entry.
        made.push_back(person);
    }
    made.push_back(db.CreateRetiredPerson());
    made.push_back(db.CreateClub());
    made.push_back(db.CreateCity());
    made.push_back(db.CreateStadium());
    made.push_back(db.CreateWeather());
    made.push_back(db.CreateInjury());
    made.push_back(db.CreateMediaSource());
    made.push_back(db.CreateAward());
    // The team needs a club to belong to, so an empty club table gives null instead of asking for
    // its first entry.
    made.push_back(db.GetClubTable()->GetCount() > 0 ? db.CreateTeamForClub(db.GetClubTable()->GetAt(0)) : nullptr);
    db.SetModified(false);
    return made;
}

std::vector<uint32_t> OwnSections(DatabaseRecord* record)
{
    std::vector<uint32_t> codes;
    DBSectionArray sections(record);
    if (!record->GetSections(sections))
        return codes;
    for (size_t i = 0; i < sections.GetCount(); ++i) {
        const DatabaseRecordSection* section = sections.GetAt(i);
        // Groups are left out and not entered, so sections nested in them do not count as the
        // record's own.
        if (section != nullptr && !section->IsGroup())
            codes.push_back(section->GetCode());
    }
    return codes;
}

bool HasPanel(int recordType, uint32_t section)
{
    return RecordPanelCache::Get().HasPanelFor(recordType, section);
}

namespace {

std::string ShapeOf(DatabaseRecord* record)
{
    // The class name and the codes are joined with spaces, so codes 1 and 23 cannot read the same
    // as 12 and 3.
    std::string shape = typeid(*record).name();
    for (uint32_t code : OwnSections(record))
        shape += ' ' + std::to_string(code);
    return shape;
}

std::vector<DatabaseRecord*> Order(
    const BaseDatabaseTable* table, const std::vector<DatabaseRecord*>& wanted, bool withRest)
{
    std::vector<DatabaseRecord*> first;
    std::vector<DatabaseRecord*> rest;
    std::set<std::string> shapes;
    const std::set<DatabaseRecord*> isWanted(wanted.begin(), wanted.end());
    for (DatabaseRecord* record : RecordsOf(table)) {
        // Wanted records go to the front one by one, so they end up in reverse table order, and
        // their shape is not noted. Take A, B, C, D where only C has another shape and D is
        // wanted: first becomes D, A, C and B goes to rest.
        if (isWanted.count(record) != 0)
            first.insert(first.begin(), record);
        else if (shapes.insert(ShapeOf(record)).second)
            first.push_back(record);
        else if (withRest)
            rest.push_back(record);
    }
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

} // namespace

std::vector<DatabaseRecord*> WalkingOrder(const BaseDatabaseTable* table, const std::vector<DatabaseRecord*>& first)
{
    return Order(table, first, true);
}

std::vector<DatabaseRecord*> OnePerShape(const BaseDatabaseTable* table, const std::vector<DatabaseRecord*>& first)
{
    return Order(table, first, false);
}

wxString DescribeShown(const DatabaseRecord* record, uint32_t section)
{
    wxString name;
    record->GetName(name);
    wxString code;
    // Takes the code's bytes from the highest down: 0x70727364 gives "prsd".
    for (int shift = 24; shift >= 0; shift -= 8)
        code += static_cast<char>((section >> shift) & 0xff);
    return wxString::Format("type %d, #%d \"%s\", section %s", record->GetRecordType(), record->GetTableIndex(),
        name, code);
}
