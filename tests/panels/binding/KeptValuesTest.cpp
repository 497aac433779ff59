/*
 * Puts five record panels through one scenario: a record with an entry in the current language,
 * then one without, then the first again. A table of factories and record finders supplies each
 * panel with its two records, so the test body names no concrete record type. What the controls
 * show under the first record is captured by position and becomes the expectation under the
 * second, so that capture has to come before the switch.
 */
#include "panels/PanelTestSupport.h"

#include "database/Database.h"
#include "gui/GuiTestHelpers.h"
#include "panels/single/CityPanel.h"
#include "panels/single/ContinentPanel.h"
#include "panels/single/InjuryPanel.h"
#include "panels/single/MediaSourcePanel.h"
#include "panels/single/StageNamePanel.h"
#include "people/StageNameTable.h"
#include "world/CityTable.h"
#include "world/ContinentTable.h"
#include "world/InjuryTable.h"
#include "world/MediaSourceTable.h"

#include <wx/button.h>

#include <functional>
#include <memory>

namespace {

// A panel of a kind whose names live per language, a record of its table
// with an entry in the current language, and a record without one.
struct KeptCase
{
    const char* name;
    std::function<DatabaseRecordPanel*(wxWindow*)> make;
    std::function<DatabaseRecord*(const Database&)> named;
    // Returns ownership to the caller, unlike the finder above, which hands out a plain pointer to
    // a record from the database's table.
    std::function<std::unique_ptr<DatabaseRecord>()> unnamed;
};

// Takes the first record that is a Record and has a current-language entry. Null means the table
// holds none, and the test then stops at its assertion.
template <class Record> DatabaseRecord* Named(const BaseDatabaseTable* table)
{
    for (DatabaseRecord* record : RecordsOf(table))
        if (auto* typed = dynamic_cast<Record*>(record); typed != nullptr && typed->GetCurrentLanguageEntry() != nullptr)
            return typed;
    return nullptr;
}

template <class Record> std::unique_ptr<DatabaseRecord> Unnamed()
{
    auto record = std::make_unique<Record>();
    // A known ID gives the UniqueID control a text to compare with. No language entry is added to
    // the record here.
    record->SetUniqueID(424242);
    return record;
}

// Built on the first call and then shared. The finders get the database as an argument when they
// run, so the table holds no record pointers.
const std::vector<KeptCase>& KeptCases()
{
    static const std::vector<KeptCase> cases = {
        { "CityPanel", [](wxWindow* parent) { return new CityPanel(parent); },
            [](const Database& db) { return Named<City>(db.GetCityTable()); }, &Unnamed<City> },
        { "ContinentPanel", [](wxWindow* parent) { return new ContinentPanel(parent); },
            [](const Database& db) { return Named<Continent>(db.GetContinentTable()); }, &Unnamed<Continent> },
        { "StageNamePanel", [](wxWindow* parent) { return new StageNamePanel(parent); },
            [](const Database& db) { return Named<StageName>(db.GetStageNameTable()); }, &Unnamed<StageName> },
        { "InjuryPanel", [](wxWindow* parent) { return new InjuryPanel(parent); },
            [](const Database& db) { return Named<Injury>(db.GetInjuryTable()); }, &Unnamed<Injury> },
        { "MediaSourcePanel", [](wxWindow* parent) { return new MediaSourcePanel(parent); },
            [](const Database& db) { return Named<MediaSource>(db.GetMediaSourceTable()); },
            &Unnamed<MediaSource> },
    };
    return cases;
}

class KeptValuesTest : public RecordPanelFixture
{
};

} // namespace

// A record without an entry in the current language shows its unique ID;
// every other control keeps the previous record's value, and the editing
// controls are disabled meanwhile, so no value of the previous record can
// be written into it. The next record with an entry enables them again.
TEST_F(KeptValuesTest, ARecordWithoutCurrentNamesKeepsThePreviousValuesDisabled)
{
    Database* db = Database::Get();
    for (const KeptCase& c : KeptCases()) {
        SCOPED_TRACE(c.name);
        DatabaseRecordPanel* panel = Place(c.make(m_panel));
        DatabaseRecord* named = c.named(*db);
        ASSERT_NE(named, nullptr);
        // Lives until the end of the loop pass. By then the panel has been given the named record
        // again and destroyed, so it does not outlast a record it still shows.
        const std::unique_ptr<DatabaseRecord> unnamed = c.unnamed();
        panel->SetRecord(named);
        const std::vector<FoundControl> controls = FindBoundControls(panel);
        std::vector<wxString> shown;
        for (const FoundControl& found : controls)
            shown.push_back(ShownValue(found.control));

        panel->SetRecord(unnamed.get());
        // The panel already holds the new record while its controls show the old one's values,
        // which is why an edit now would land in the wrong record.
        EXPECT_EQ(panel->GetRecord(), unnamed.get());
        for (size_t i = 0; i < controls.size(); ++i) {
            SCOPED_TRACE(controls[i].bound.name);
            const wxString name = wxString::FromUTF8(controls[i].bound.name);
            if (name == wxS("UniqueID")) {
                EXPECT_EQ(ShownValue(controls[i].control), wxS("424242"));
                continue;
            }
            EXPECT_EQ(ShownValue(controls[i].control), shown[i]);
            if (IsEditingControl(controls[i].control)) {
                EXPECT_FALSE(controls[i].control->IsThisEnabled());
            }
        }
        FlushEvents();
        TakeScreenshotIfAsked(wxString(c.name) + "Kept");

        // Cleared first, so that a set flag afterwards can only come from the changes made below.
        db->SetModified(false);
        for (const FoundControl& found : controls)
            if (IsEditingControl(found.control))
                ChangeAsUser(found.control);
        EXPECT_FALSE(db->IsModified()) << "nothing reaches the record while the values are not its own";

        panel->SetRecord(named);
        for (const FoundControl& found : controls)
            if (IsEditingControl(found.control)) {
                EXPECT_TRUE(found.control->IsThisEnabled()) << found.bound.name;
            }
        panel->Destroy();
    }
}
