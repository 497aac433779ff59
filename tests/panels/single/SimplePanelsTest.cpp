/*
 * Checks small record panels by handing them records of the shared database, then reading back the
 * controls, the records and the database's modified flag. One test walks a list of panel kinds and
 * shows each record of the kind's table; the others build one panel directly and send it the
 * events its controls would send. Because the flag belongs to the one Database::Get() object, it
 * has to be cleared right before the step it judges. Test values are written straight into the
 * records, and these tests do not put the old ones back.
 */
#include "panels/PanelTestSupport.h"

#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/DoubleSpinCtrl.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/LanguageDialog.h"
#include "editor/controls/RecordPicker.h"
#include "gui/ExpectDialog.h"
#include "gui/GuiTestHelpers.h"
#include "panels/single/CityPanel.h"
#include "panels/single/ContinentPanel.h"
#include "panels/single/LanguagePanel.h"
#include "panels/single/StageNamePanel.h"
#include "panels/weather/WeatherPanel.h"
#include "panels/weather/WeatherSeasonPanel.h"
#include "people/PersonTable.h"
#include "people/StageNameTable.h"
#include "world/CityTable.h"
#include "world/ContinentTable.h"
#include "world/InjuryTable.h"
#include "world/LanguageTable.h"
#include "world/MediaSourceTable.h"
#include "world/NationTable.h"
#include "world/StadiumTable.h"
#include "world/WeatherTable.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <type_traits>

namespace {

class SimplePanelsTest : public RecordPanelFixture
{
protected:
    // Takes the first record that really is of class Record, skipping the others by a failed cast,
    // and gives null when the table has none.
    template <class Record> static Record* First(const BaseDatabaseTable* table)
    {
        for (DatabaseRecord* record : RecordsOf(table)) {
            auto* typed = dynamic_cast<Record*>(record);
            if (typed == nullptr)
                continue;
            // Language and Weather are accepted without a name check. The choice is made at
            // compile time, so GetCurrentLanguageEntry is not even compiled for these two, while
            // another class must have an entry in the current language.
            if constexpr (std::is_same_v<Record, Language> || std::is_same_v<Record, Weather>)
                return typed;
            else if (typed->GetCurrentLanguageEntry() != nullptr)
                return typed;
        }
        return nullptr;
    }

    static wxString TextOf(wxWindow* panel, const char* name)
    {
        return ShownValue(panel->FindWindow(wxXmlResource::GetXRCID(name)));
    }
    // Gives null when the panel has no child of that name, so a misspelt name shows up only where
    // the result is used.
    static wxWindow* Control(wxWindow* panel, const char* name)
    {
        return panel->FindWindow(wxXmlResource::GetXRCID(name));
    }
};

// The kinds of this suite, each with its table.
struct KindCase
{
    const char* name;
    int recordType;
    // Together with recordType this picks the panel that MakePanel builds. The type alone is not
    // enough: the stadium type stands in the list twice, with two sections.
    uint32_t section;
    // Asked of the database at each use, so the static list keeps no table pointers between tests.
    std::function<BaseDatabaseTable*(const Database&)> table;
};

const std::vector<KindCase>& Kinds()
{
    namespace T = vex::RecordType;
    namespace S = vex::Section;
    static const std::vector<KindCase> kinds = {
        { "LanguagePanel", T::kLanguage, S::kLanguageDetails, [](const Database& db) { return db.GetLanguageTable(); } },
        { "StageNamePanel", T::kStageName, S::kStageNameDetails, [](const Database& db) { return db.GetStageNameTable(); } },
        { "CityPanel", T::kCity, S::kCityDetails, [](const Database& db) { return db.GetCityTable(); } },
        { "ContinentPanel", T::kContinent, S::kContinentDetails, [](const Database& db) { return db.GetContinentTable(); } },
        { "WeatherPanel", T::kWeather, S::kWeatherDetails, [](const Database& db) { return db.GetWeatherTable(); } },
        { "RetiredPersonDetailsPanel", T::kPerson, S::kRetiredPersonDetails,
            [](const Database& db) { return db.GetPersonTable(); } },
        { "NationDetailsPanel", T::kNation, S::kNationDetails, [](const Database& db) { return db.GetNationTable(); } },
        { "StadiumDetailsPanel", T::kStadium, S::kStadiumDetails, [](const Database& db) { return db.GetStadiumTable(); } },
        { "StadiumCapacityChangesPanel", T::kStadium, S::kStadiumCapacityChanges,
            [](const Database& db) { return db.GetStadiumTable(); } },
        { "InjuryPanel", T::kInjury, S::kInjuryDetails, [](const Database& db) { return db.GetInjuryTable(); } },
        { "MediaSourcePanel", T::kMediaSource, S::kMediaSourceDetails,
            [](const Database& db) { return db.GetMediaSourceTable(); } },
    };
    return kinds;
}

} // namespace

// Showing records changes none of them: every panel of these kinds shows
// every record of its table in turn (a panel given a record of another
// class ignores it) and the database stays unmodified.
TEST_F(SimplePanelsTest, ShowingEveryRecordLeavesTheDatabaseUnmodified)
{
    Database* db = Database::Get();
    // Cleared once for all kinds, so after one panel marks the database the check fails for the
    // kinds behind it too; the first trace reported names the cause.
    db->SetModified(false);
    for (const KindCase& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        DatabaseRecordPanel* panel = MakePanel(kind.recordType, kind.section);
        ASSERT_NE(panel, nullptr);
        DatabaseRecord* shown = nullptr;
        for (DatabaseRecord* record : RecordsOf(kind.table(*db))) {
            panel->SetRecord(record);
            // Stays null while the panel ignores what it is given, and then keeps the first record
            // it accepted.
            if (shown == nullptr)
                shown = panel->GetRecord();
            FlushEvents();
        }
        // Fails when the panel accepted nothing from the table, since the unmodified check would
        // then prove nothing.
        EXPECT_NE(panel->GetRecord(), nullptr);
        // Goes back to the first accepted record, so a screenshot shows that one and not the last
        // of the table.
        panel->SetRecord(shown);
        TakeScreenshotIfAsked(kind.name);
        EXPECT_FALSE(db->IsModified());
        panel->Destroy();
    }
}

// Follows one language through a LanguagePanel: its values are shown, a city and a null leave it
// in place, and name and nation events reach the record.
TEST_F(SimplePanelsTest, ALanguagePanelShowsItsLanguageAndIgnoresOtherRecords)
{
    Database* db = Database::Get();
    auto* panel = Place(new LanguagePanel(m_panel));
    Language* language = First<Language>(db->GetLanguageTable());
    ASSERT_NE(language, nullptr);
    // Written to the record directly, before it is shown. As a byte, -5 has the same bits as 251,
    // so reading it unsigned would show "251".
    language->SetInfluence(-5);
    panel->SetRecord(language);
    EXPECT_EQ(TextOf(panel, "LanguageInfluence"), wxS("-5")) << "a negative byte shows negative";
    EXPECT_EQ(TextOf(panel, "Name"), language->GetNameText());

    panel->SetRecord(First<City>(db->GetCityTable()));
    panel->SetRecord(nullptr);
    EXPECT_EQ(panel->GetRecord(), language);
    EXPECT_EQ(TextOf(panel, "Name"), language->GetNameText());

    db->SetModified(false);
    // The event carries the name already stored, so only the modified flag can tell that it was
    // handled.
    EXPECT_TRUE(SendControlEvent(Control(panel, "Name"), EditorTextChanged, language->GetNameText()));
    EXPECT_TRUE(db->IsModified()) << "a committed name marks the database even when it is the same";

    // Gives the language a nation first; otherwise a null afterwards would not prove that the
    // event cleared it.
    language->SetNation(First<Nation>(db->GetNationTable()));
    // Client data with no record set means "cleared". That differs from the later event without
    // client data, for which the panel reads the picker itself.
    DBRecordClientData cleared;
    EXPECT_TRUE(SendControlEvent(Control(panel, "Nation"), RecordPickerChanged, 0, &cleared));
    EXPECT_EQ(language->GetNation(), nullptr) << "clearing the picker stores no nation";
    Nation* nation = First<Nation>(db->GetNationTable());
    // The picker must hold the nation before the event is sent, because that event brings no
    // record along.
    dynamic_cast<RecordPicker*>(Control(panel, "Nation"))->SetRecord(nation);
    db->SetModified(false);
    EXPECT_TRUE(SendControlEvent(Control(panel, "Nation"), RecordPickerChanged));
    EXPECT_EQ(language->GetNation(), nation) << "an event without a record takes the picker's own";
    EXPECT_TRUE(db->IsModified());
}

// A city's inhabitants range: a code outside the list keeps the previous
// selection, and choosing the stored range still marks the database. A
// latitude is stored narrowed to the record's float and shown so.
TEST_F(SimplePanelsTest, ACitysRangeAndPlaceAreStoredAsTheRecordHoldsThem)
{
    Database* db = Database::Get();
    auto* panel = Place(new CityPanel(m_panel));
    City* city = First<City>(db->GetCityTable());
    ASSERT_NE(city, nullptr);
    city->SetInhabitantsRange(3);
    panel->SetRecord(city);
    auto* range = dynamic_cast<wxComboBox*>(Control(panel, "InhabitantsRange"));
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->GetCount(), 16u);
    EXPECT_EQ(range->GetSelection(), 3);
    // The 16 items have the indexes 0 to 15, so 16 is the first code without one; the list must
    // then show no selection, not the earlier 3.
    city->SetInhabitantsRange(16);
    panel->SetRecord(city);
    EXPECT_EQ(range->GetSelection(), wxNOT_FOUND);

    city->SetInhabitantsRange(5);
    panel->SetRecord(city);
    db->SetModified(false);
    // Setting the selection from code sends no event in wxWidgets, so the command event follows
    // separately.
    range->SetSelection(5);
    EXPECT_TRUE(SendCommand(range, wxEVT_COMBOBOX, 5));
    EXPECT_EQ(city->GetInhabitantsRange(), 5);
    EXPECT_TRUE(db->IsModified()) << "choosing the stored range marks the database";

    auto* latitude = dynamic_cast<DoubleSpinCtrl*>(Control(panel, "Latitude"));
    ASSERT_NE(latitude, nullptr);
    // Has more digits than a float can hold: the nearest float is about 12.3456793, so a record
    // that kept the double would fail the comparison below.
    latitude->SetValue(12.345678901234);
    EXPECT_TRUE(SendControlEvent(latitude, DoubleSpinChanged, wxS("12.345678901234")));
    EXPECT_EQ(city->GetLatitude(), static_cast<float>(12.345678901234));
    // Showing the city again makes the control take the stored float in place of the longer number
    // typed into it.
    panel->SetRecord(city);
    EXPECT_EQ(latitude->GetValue(), static_cast<double>(static_cast<float>(12.345678901234)));
}
