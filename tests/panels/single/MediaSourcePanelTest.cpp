#include "panels/PanelTestSupport.h"

#include "core/BaseDatabaseTable.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/RecordPicker.h"
#include "gui/GuiTestHelpers.h"
#include "panels/single/MediaSourcePanel.h"
#include "world/CityTable.h"
#include "world/ClubTable.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/MediaSource.h"
#include "world/MediaSourceTable.h"
#include "world/Nation.h"
#include "world/NationTable.h"
#include "world/RegionTable.h"

#include <wx/combobox.h>

#include <functional>
#include <map>
#include <vector>

namespace {

class MediaSourcePanelTest : public RecordPanelFixture
{
protected:
    void SetUp() override
    {
        RecordPanelFixture::SetUp();
        m_sourcePanel = Place(new MediaSourcePanel(m_panel));
        m_scope = Find<wxComboBox>("Scope");
        m_area = Find<RecordPicker>("Area");
        ASSERT_TRUE(m_scope != nullptr && m_area != nullptr);
        for (DatabaseRecord* record : RecordsOf(Database::Get()->GetMediaSourceTable())) {
            auto* source = dynamic_cast<MediaSource*>(record);
            if (source != nullptr && source->GetCurrentLanguageEntry() != nullptr)
                (m_source == nullptr ? m_source : m_other) = source;
            if (m_other != nullptr)
                break;
        }
        ASSERT_NE(m_other, nullptr) << "two media sources with names in the current language";
    }

    template <class T> T* Find(const char* name) const
    {
        return dynamic_cast<T*>(m_sourcePanel->FindWindow(wxXmlResource::GetXRCID(name)));
    }

    // The user chooses the scope's item.
    void ChooseScope(uint8_t scope)
    {
        for (unsigned i = 0; i < m_scope->GetCount(); ++i)
            if (m_scope->GetString(i) == ScopeLabel(scope)) {
                m_scope->SetSelection(static_cast<int>(i));
                SendCommand(m_scope, wxEVT_COMBOBOX, static_cast<int>(i));
                return;
            }
        ADD_FAILURE() << "no item for scope " << int(scope);
    }

    static wxString ScopeLabel(uint8_t scope)
    {
        const char* const labels[]
            = { "Club", "Local", "Regional", "National", "Continental", "Worldwide", "Competition" };
        return scope >= 1 && scope <= 7 ? wxString(labels[scope - 1]) : wxString();
    }

    static DatabaseRecord* FirstOf(const BaseDatabaseTable* table)
    {
        const std::vector<DatabaseRecord*> records = RecordsOf(table);
        return records.empty() ? nullptr : records.front();
    }

    MediaSourcePanel* m_sourcePanel = nullptr;
    wxComboBox* m_scope = nullptr;
    RecordPicker* m_area = nullptr;
    MediaSource* m_source = nullptr;
    MediaSource* m_other = nullptr;
};

} // namespace

// The area picker follows the scope: each scope offers its table with the
// stored area; choosing another scope clears the area, marks the database
// and offers the new scope's table with nothing picked; "Worldwide" leaves
// the picker without a table, cleared and disabled.
TEST_F(MediaSourcePanelTest, TheAreaPickerFollowsTheScope)
{
    struct Case
    {
        uint8_t scope;
        std::function<BaseDatabaseTable*(const Database&)> table;
    };
    const Case cases[] = {
        { MediaSource::kClubScope, [](const Database& db) { return db.GetClubTable(); } },
        { MediaSource::kLocalScope, [](const Database& db) { return db.GetCityTable(); } },
        { MediaSource::kRegionalScope, [](const Database& db) { return db.GetRegionTable(); } },
        { MediaSource::kNationalScope, [](const Database& db) { return db.GetNationTable(); } },
        { MediaSource::kContinentalScope, [](const Database& db) { return db.GetContinentTable(); } },
        { MediaSource::kWorldwideScope, [](const Database&) { return nullptr; } },
        { MediaSource::kCompetitionScope, [](const Database& db) { return db.GetCompetitionTable(); } },
    };
    Database* db = Database::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(ScopeLabel(c.scope).ToStdString());
        BaseDatabaseTable* table = c.table(*db);
        DatabaseRecord* area = FirstOf(table);
        m_source->SetScope(c.scope);
        m_source->SetArea(area);
        m_sourcePanel->SetRecord(m_source);
        EXPECT_EQ(m_scope->GetStringSelection(), ScopeLabel(c.scope));
        EXPECT_EQ(m_area->GetSearch().GetTable(), table);
        EXPECT_EQ(m_area->GetRecord(), area);
        EXPECT_EQ(m_area->IsThisEnabled(), table != nullptr);

        // Another scope first, then this one: the area is cleared on the way.
        const uint8_t other
            = c.scope == MediaSource::kNationalScope ? MediaSource::kClubScope : MediaSource::kNationalScope;
        ChooseScope(other);
        db->SetModified(false);
        ChooseScope(c.scope);
        EXPECT_TRUE(db->IsModified());
        EXPECT_EQ(m_source->GetScope(), c.scope);
        EXPECT_EQ(m_source->GetArea(), nullptr);
        EXPECT_EQ(m_area->GetSearch().GetTable(), table);
        EXPECT_EQ(m_area->GetRecord(), nullptr);
        EXPECT_EQ(m_area->IsThisEnabled(), table != nullptr);
    }
}

// Every scope chosen after every other: the scope is stored, the area the
// source held is cleared, and the picker offers the scope's table with
// nothing picked, enabled exactly when the scope has a table.
TEST_F(MediaSourcePanelTest, EveryScopeChosenAfterEveryOtherOffersItsTable)
{
    Database* db = Database::Get();
    const std::map<uint8_t, BaseDatabaseTable*> tables = {
        { 1, db->GetClubTable() },
        { 2, db->GetCityTable() },
        { 3, db->GetRegionTable() },
        { 4, db->GetNationTable() },
        { 5, db->GetContinentTable() },
        { 6, nullptr },
        { 7, db->GetCompetitionTable() },
    };
    std::vector<uint8_t> walk;
    for (const auto& [from, fromTable] : tables)
        for (const auto& [to, toTable] : tables)
            if (from != to) {
                if (walk.empty() || walk.back() != from)
                    walk.push_back(from);
                walk.push_back(to);
            }
    m_source->SetScope(walk.front() == 4 ? 1 : 4);
    m_sourcePanel->SetRecord(m_source);
    DatabaseRecord* held = FirstOf(db->GetNationTable());
    for (size_t i = 0; i < walk.size(); ++i) {
        const uint8_t scope = walk[i];
        SCOPED_TRACE(testing::Message() << "step " << i << ": " << ScopeLabel(scope));
        m_source->SetArea(held);
        db->SetModified(false);
        ChooseScope(scope);
        EXPECT_TRUE(db->IsModified());
        EXPECT_EQ(m_source->GetScope(), scope);
        EXPECT_EQ(m_source->GetArea(), nullptr);
        EXPECT_EQ(m_scope->GetStringSelection(), ScopeLabel(scope));
        EXPECT_EQ(m_area->GetSearch().GetTable(), tables.at(scope));
        EXPECT_EQ(m_area->GetRecord(), nullptr);
        EXPECT_EQ(m_area->IsThisEnabled(), tables.at(scope) != nullptr);
    }
}

// Choosing the stored scope changes nothing: the area stays and the
// database is not marked. A picked area is stored as it is, whatever its
// kind.
TEST_F(MediaSourcePanelTest, TheStoredScopeKeepsItsAreaAndAnyPickIsStored)
{
    Database* db = Database::Get();
    Nation* nation = dynamic_cast<Nation*>(FirstOf(db->GetNationTable()));
    m_source->SetScope(MediaSource::kNationalScope);
    m_source->SetArea(nation);
    m_sourcePanel->SetRecord(m_source);
    db->SetModified(false);
    ChooseScope(MediaSource::kNationalScope);
    EXPECT_EQ(m_source->GetArea(), nation);
    EXPECT_FALSE(db->IsModified());

    DatabaseRecord* club = FirstOf(db->GetClubTable());
    DBRecordClientData data;
    data.SetRecord(club);
    EXPECT_TRUE(SendControlEvent(m_area, RecordPickerChanged, 0, &data));
    EXPECT_EQ(m_source->GetArea(), club);
    EXPECT_TRUE(db->IsModified());
}

// A scope byte without a meaning shows no scope; its area picker shows
// what the source holds (no area), without a table and disabled, never
// the previous source's area.
TEST_F(MediaSourcePanelTest, AScopeWithoutMeaningShowsNoArea)
{
    Database* db = Database::Get();
    DatabaseRecord* city = FirstOf(db->GetCityTable());
    m_source->SetScope(MediaSource::kLocalScope);
    m_source->SetArea(city);
    m_sourcePanel->SetRecord(m_source);
    for (uint8_t scope : { 0, 8 }) {
        SCOPED_TRACE(int(scope));
        m_other->SetScope(scope);
        m_sourcePanel->SetRecord(m_other);
        EXPECT_EQ(m_scope->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(m_area->GetSearch().GetTable(), nullptr);
        EXPECT_EQ(m_area->GetRecord(), nullptr);
        EXPECT_FALSE(m_area->IsThisEnabled());
        m_sourcePanel->SetRecord(m_source);
    }
}
