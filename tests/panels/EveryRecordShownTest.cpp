#include "panels/PanelTestSupport.h"

#include "core/BaseDatabaseTable.h"
#include "core/DBSectionArray.h"
#include "core/Database.h"
#include "core/DatabaseRecord.h"
#include "core/FourCC.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "gui/GuiTestHelpers.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "people/RetiredPerson.h"
#include "world/Award.h"
#include "world/City.h"
#include "world/Injury.h"
#include "world/MediaSource.h"
#include "world/Stadium.h"
#include "world/Team.h"
#include "world/Weather.h"
#include "world/Club.h"
#include "world/ClubTable.h"

#include <wx/app.h>

#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// A database of every kind and every person type, small enough to show in
// full under the sanitizers.
constexpr int32_t kPeople = 60;
constexpr uint32_t kSeed = 4301;

class EveryRecordShownTest : public LoadedControlFixture<kPeople, kSeed>
{
protected:
    void SetUp() override
    {
        LoadedControlFixture::SetUp();
        RecordPanelCache::Get().Clear();
    }
    void TearDown() override
    {
        if (m_main != nullptr)
            m_main->Destroy();
        FlushEvents();
        RecordPanelCache::Get().Clear();
        LoadedControlFixture::TearDown();
    }

    MainFrame* m_main = nullptr;
};

// Records as the editor makes them, with nothing set that the user has not
// set yet: a person of every type (a person's type is chosen in its details
// after Create), a retired person, and one record of every other kind a
// Create command makes. The database is left unmodified.
std::vector<DatabaseRecord*> AddNewRecords(Database& db)
{
    std::vector<DatabaseRecord*> made;
    for (uint8_t type : { ActualPerson::kNonPlayer, ActualPerson::kPlayer, ActualPerson::kPlayerNonPlayer,
             ActualPerson::kOfficial }) {
        ActualPerson* person = db.CreatePerson();
        if (person != nullptr)
            person->SetPersonType(type);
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
    if (db.GetClubTable()->GetCount() > 0)
        made.push_back(db.CreateTeamForClub(db.GetClubTable()->GetAt(0)));
    db.SetModified(false);
    return made;
}

// The sections a record lists for itself (a club's list also carries its
// teams' sections, which belong to the teams).
std::vector<uint32_t> OwnSections(DatabaseRecord* record)
{
    std::vector<uint32_t> codes;
    DBSectionArray sections(record);
    if (!record->GetSections(sections))
        return codes;
    for (size_t i = 0; i < sections.GetCount(); ++i) {
        const DatabaseRecordSection* section = sections.GetAt(i);
        if (section != nullptr && !section->IsGroup())
            codes.push_back(section->GetCode());
    }
    return codes;
}

// What a record looks like to the panels: its class and the sections it
// offers (a person's type decides which data sections it has).
std::string ShapeOf(DatabaseRecord* record)
{
    std::string shape = typeid(*record).name();
    for (uint32_t code : OwnSections(record))
        shape += ' ' + std::to_string(code);
    return shape;
}

// The records of a table in the order they are shown: the new ones first,
// then the first of each shape, then the rest.
std::vector<DatabaseRecord*> ShowingOrder(const BaseDatabaseTable* table, const std::vector<DatabaseRecord*>& made)
{
    std::vector<DatabaseRecord*> first;
    std::vector<DatabaseRecord*> rest;
    std::set<std::string> shapes;
    const std::set<DatabaseRecord*> isNew(made.begin(), made.end());
    for (DatabaseRecord* record : RecordsOf(table)) {
        if (isNew.count(record) != 0)
            first.insert(first.begin(), record);
        else if (shapes.insert(ShapeOf(record)).second)
            first.push_back(record);
        else
            rest.push_back(record);
    }
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

bool HasPanel(int recordType, uint32_t section)
{
    for (const RecordPanelFactory& factory : GetRecordPanelFactories())
        if (factory.recordType == recordType && (factory.section == vex::kNullCode || factory.section == section))
            return true;
    return false;
}

wxString Describe(const DatabaseRecord* record, uint32_t section)
{
    wxString name;
    record->GetName(name);
    wxString code;
    for (int shift = 24; shift >= 0; shift -= 8)
        code += static_cast<char>((section >> shift) & 0xff);
    return wxString::Format("type %d, #%d \"%s\", section %s", record->GetRecordType(), record->GetTableIndex(),
        name, code);
}

} // namespace

// Every record of every kind, those loaded and those just made, shown in
// every section of it that has a panel, through the main window as a user
// reaches it: each panel takes the record, is drawn, and changes nothing.
TEST_F(EveryRecordShownTest, EveryRecordShowsInEverySectionWithAPanelAndChangesNothing)
{
    Database* db = Database::Get();
    const std::vector<DatabaseRecord*> made = AddNewRecords(*db);
    for (const DatabaseRecord* record : made)
        ASSERT_NE(record, nullptr) << "a Create operation failed";
    std::set<uint8_t> types;
    for (DatabaseRecord* record : RecordsOf(db->GetPersonTable()))
        if (const auto* person = dynamic_cast<const ActualPerson*>(record))
            types.insert(person->GetPersonType());
    EXPECT_EQ(types.size(), 4u) << "loaded people of every type";

    MainFrame* frame = m_main = new MainFrame;
    frame->Show();
    FlushEvents();
    std::map<int, size_t> shown;
    for (BaseDatabaseTable* table : db->GetRecordTables()) {
        for (DatabaseRecord* record : ShowingOrder(table, made)) {
            for (uint32_t section : OwnSections(record)) {
                if (!HasPanel(record->GetRecordType(), section))
                    continue;
                SCOPED_TRACE(Describe(record, section));
                frame->ShowRecord(record, section);
                ASSERT_EQ(frame->GetCurrentRecord(), record);
                ASSERT_EQ(frame->GetSectionPanel()->GetCurrentPanel()->GetRecord(), record);
                frame->Update();
                wxTheApp->ProcessPendingEvents();
                ASSERT_FALSE(db->IsModified());
                ++shown[record->GetRecordType()];
            }
        }
    }
    FlushEvents();
    EXPECT_FALSE(db->IsModified());
    for (const auto& [type, count] : shown)
        RecordProperty("shown_type_" + std::to_string(type), static_cast<int>(count));
    EXPECT_FALSE(shown.empty());
}
