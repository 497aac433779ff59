#include "panels/PanelTestSupport.h"

#include "database/Database.h"
#include "editor/controls/LanguageDialog.h"
#include "gui/ExpectDialog.h"
#include "gui/GuiTestHelpers.h"
#include "panels/awards/AwardDetailsPanel.h"
#include "panels/clubs/ClubDetailsPanel.h"
#include "panels/competitions/CompetitionDetailsPanel.h"
#include "panels/nations/NationDetailsPanel.h"
#include "panels/single/CityPanel.h"
#include "panels/single/ContinentPanel.h"
#include "panels/single/InjuryPanel.h"
#include "panels/single/MediaSourcePanel.h"
#include "panels/single/StageNamePanel.h"
#include "panels/stadiums/StadiumDetailsPanel.h"
#include "panels/teams/TeamDetailsPanel.h"
#include "people/StageNameTable.h"
#include "world/AwardTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"
#include "world/CityTable.h"
#include "world/ClubTable.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/InjuryTable.h"
#include "world/MediaSourceTable.h"
#include "world/NationTable.h"
#include "world/StadiumTable.h"
#include "world/TeamTable.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

// One Edit button: the panel it is on, a record with entries in every
// language, the title of its dialog and the text it edits per entry.
struct EditCase
{
    const char* button;
    const char* title;
    std::function<DatabaseRecordPanel*(wxWindow*)> make;
    std::function<DatabaseRecord*(const Database&)> record;
    // The text of the record's entry at index (kCurrentEntry: the entry of
    // the current language), null past the last.
    std::function<const wxString*(DatabaseRecord*, size_t, wxString&)> text;
};

constexpr size_t kCurrentEntry = static_cast<size_t>(-1);

template <class Record> DatabaseRecord* WithEntries(const BaseDatabaseTable* table)
{
    for (DatabaseRecord* record : RecordsOf(table))
        if (auto* typed = dynamic_cast<Record*>(record); typed != nullptr && typed->GetLanguageCount() > 1)
            return typed;
    return nullptr;
}

// A club's other team whose club has entries in every language.
DatabaseRecord* TeamWithNamedClub(const Database& db)
{
    for (DatabaseRecord* record : RecordsOf(db.GetTeamTable()))
        if (auto* team = dynamic_cast<Team*>(record); team != nullptr && team->GetTeamType() != Team::kFirstTeam) {
            const Club* club = TeamPanel::ClubOf(*team);
            if (club != nullptr && club->GetLanguageCount() > 1)
                return team;
        }
    return nullptr;
}

// The texts of a team's club's entries.
template <class Get> auto ClubText(Get get)
{
    return [get](DatabaseRecord* record, size_t index, wxString& text) -> const wxString* {
        const Club* club = TeamPanel::ClubOf(*static_cast<Team*>(record));
        const ClubLang* entry = club == nullptr ? nullptr
            : index == kCurrentEntry              ? club->GetCurrentLanguageEntry()
                                                  : club->GetLanguageAt(index);
        if (entry == nullptr)
            return nullptr;
        text = std::invoke(get, *entry);
        return &text;
    };
}

template <class Record, class Get> auto EntryText(Get get)
{
    return [get](DatabaseRecord* record, size_t index, wxString& text) -> const wxString* {
        const Record* typed = static_cast<Record*>(record);
        auto* entry = index == kCurrentEntry ? typed->GetCurrentLanguageEntry() : typed->GetLanguageAt(index);
        if (entry == nullptr)
            return nullptr;
        text = std::invoke(get, *entry);
        return &text;
    };
}

EditCase ClubCase(const char* button, const char* title, wxString (ClubLang::*get)() const)
{
    return { button, title, [](wxWindow* parent) { return new ClubDetailsPanel(parent); },
        [](const Database& db) { return WithEntries<Club>(db.GetClubTable()); }, EntryText<Club>(get) };
}

const std::vector<EditCase>& EditCases()
{
    static const std::vector<EditCase> cases = {
        { "EditName", "Edit Name", [](wxWindow* parent) { return new CityPanel(parent); },
            [](const Database& db) { return WithEntries<City>(db.GetCityTable()); },
            EntryText<City>(&CityLang::GetName) },
        { "EditCitizenDescription", "Edit Citizen Description", [](wxWindow* parent) { return new CityPanel(parent); },
            [](const Database& db) { return WithEntries<City>(db.GetCityTable()); },
            EntryText<City>(&CityLang::GetCitizenDescription) },
        { "EditFederationName", "Edit Federation Name", [](wxWindow* parent) { return new ContinentPanel(parent); },
            [](const Database& db) { return WithEntries<Continent>(db.GetContinentTable()); },
            EntryText<Continent>(&ContinentLang::GetFederationName) },
        { "EditPluralName", "Edit Plural Name", [](wxWindow* parent) { return new StageNamePanel(parent); },
            [](const Database& db) { return WithEntries<StageName>(db.GetStageNameTable()); },
            EntryText<StageName>(&StageNameLang::GetPluralName) },
        { "EditNationalityName", "Edit Nationality Name", [](wxWindow* parent) { return new NationDetailsPanel(parent); },
            [](const Database& db) { return WithEntries<Nation>(db.GetNationTable()); },
            EntryText<Nation>(&NationLang::GetNationalityName) },
        { "EditName", "Edit Name", [](wxWindow* parent) { return new StadiumDetailsPanel(parent); },
            [](const Database& db) { return WithEntries<Stadium>(db.GetStadiumTable()); },
            EntryText<Stadium>(&StadiumLang::GetName) },
        { "EditSentenceName", "Edit Sentence Name", [](wxWindow* parent) { return new InjuryPanel(parent); },
            [](const Database& db) { return WithEntries<Injury>(db.GetInjuryTable()); },
            EntryText<Injury>(&InjuryLang::GetSentenceName) },
        { "EditLongName", "Edit Long Name", [](wxWindow* parent) { return new MediaSourcePanel(parent); },
            [](const Database& db) { return WithEntries<MediaSource>(db.GetMediaSourceTable()); },
            EntryText<MediaSource>(&MediaSourceLang::GetLongName) },
        ClubCase("EditName", "Edit Name", &ClubLang::GetName),
        ClubCase("EditShortName", "Edit Short Name", &ClubLang::GetShortName),
        ClubCase("EditSixLetterName", "Edit Six Letter Name", &ClubLang::GetSixLetterName),
        ClubCase("EditNickname", "Edit Nickname", &ClubLang::GetNickname),
        ClubCase("EditNickname2", "Edit Second Nickname", &ClubLang::GetNickname2),
        // An award's dialogs are titled with the texts' names alone.
        { "EditName", "Name", [](wxWindow* parent) { return new AwardDetailsPanel(parent); },
            [](const Database& db) { return WithEntries<Award>(db.GetAwardTable()); },
            EntryText<Award>(&AwardLang::GetName) },
        { "EditShortName", "Short Name", [](wxWindow* parent) { return new AwardDetailsPanel(parent); },
            [](const Database& db) { return WithEntries<Award>(db.GetAwardTable()); },
            EntryText<Award>(&AwardLang::GetShortName) },
        { "EditThreeLetterName", "Edit Three Letter Name",
            [](wxWindow* parent) { return new CompetitionDetailsPanel(parent); },
            [](const Database& db) { return WithEntries<Competition>(db.GetCompetitionTable()); },
            EntryText<Competition>(&CompetitionLang::GetThreeLetterName) },
        { "EditShortName", "Edit Short Name", [](wxWindow* parent) { return new CompetitionDetailsPanel(parent); },
            [](const Database& db) { return WithEntries<Competition>(db.GetCompetitionTable()); },
            EntryText<Competition>(&CompetitionLang::GetShortName) },
        // A team's names are its club's.
        { "EditShortName", "Edit Short Name", [](wxWindow* parent) { return new TeamDetailsPanel(parent); },
            &TeamWithNamedClub, ClubText(&ClubLang::GetShortName) },
    };
    return cases;
}

// The text of the entry of the current language; empty without one.
wxString CurrentText(const EditCase& c, DatabaseRecord* record)
{
    wxString text;
    return c.text(record, kCurrentEntry, text) != nullptr ? text : wxString();
}

// Selects a language whose entry of the record holds another text than
// the first entry, so that a panel showing the first entry shows the wrong
// text. Answers whether there is one.
bool SelectALaterLanguage(const EditCase& c, DatabaseRecord* record)
{
    wxString first;
    if (c.text(record, 0, first) == nullptr)
        return false;
    Database* db = Database::Get();
    for (DatabaseRecord* language : RecordsOf(db->GetLanguageTable())) {
        db->SetSelectedLanguage(dynamic_cast<Language*>(language));
        wxString current;
        if (c.text(record, kCurrentEntry, current) != nullptr && current != first)
            return true;
    }
    return false;
}

// Whether the box shows the text: as it is, or followed by a word (a
// team's name is its club's and its type's, "Rovers Reserves").
bool ShowsText(wxWindow* box, const wxString& text)
{
    const wxString shown = ShownValue(box);
    return shown == text || shown.StartsWith(text + wxS(" "));
}

std::vector<wxString> Texts(const EditCase& c, DatabaseRecord* record)
{
    std::vector<wxString> texts;
    wxString text;
    for (size_t i = 0; c.text(record, i, text) != nullptr; ++i)
        texts.push_back(text);
    return texts;
}

class EditButtonsTest : public RecordPanelFixture
{
};

} // namespace

// The language dialog of an Edit button: titled for its text, a row per
// entry holding the entry's text; Cancel changes nothing and leaves the
// database unmodified, OK stores every row (and marks the database even when
// nothing changed); the panel then shows the current language's text in
// the text box the button edits (named after it, without "Edit"), whichever
// language is current.
TEST_F(EditButtonsTest, TheDialogEditsTheTextInEveryLanguage)
{
    Database* db = Database::Get();
    for (const EditCase& c : EditCases()) {
        SCOPED_TRACE(c.button);
        DatabaseRecordPanel* panel = Place(c.make(m_panel));
        DatabaseRecord* record = c.record(*db);
        ASSERT_NE(record, nullptr);
        panel->SetRecord(record);
        auto* button = dynamic_cast<wxButton*>(panel->FindWindow(wxXmlResource::GetXRCID(c.button)));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsThisEnabled());
        const std::vector<wxString> before = Texts(c, record);
        wxWindow* shown = panel->FindWindow(wxXmlResource::GetXRCID(wxString::FromUTF8(c.button).Mid(4)));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(ShowsText(shown, CurrentText(c, record))) << ShownValue(shown);

        db->SetModified(false);
        std::vector<wxString> offered;
        wxTEST_DIALOG(SendCommand(button, wxEVT_BUTTON), ExpectDialog<LanguageDialog>([&](LanguageDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8(c.title));
            for (wxWindow* child : dialog.GetChildren())
                if (auto* row = dynamic_cast<wxTextCtrl*>(child)) {
                    offered.push_back(row->GetValue());
                    row->ChangeValue(wxS("changed"));
                }
            return wxID_CANCEL;
        }));
        EXPECT_EQ(offered, before);
        EXPECT_EQ(Texts(c, record), before);
        EXPECT_FALSE(db->IsModified());

        wxTEST_DIALOG(SendCommand(button, wxEVT_BUTTON), ExpectDialog<LanguageDialog>([](LanguageDialog&) {
            return wxID_OK;
        }));
        EXPECT_EQ(Texts(c, record), before);
        EXPECT_TRUE(db->IsModified()) << "confirming marks the database even when no text changed";

        int row = 0;
        wxTEST_DIALOG(SendCommand(button, wxEVT_BUTTON), ExpectDialog<LanguageDialog>([&](LanguageDialog& dialog) {
            for (wxWindow* child : dialog.GetChildren())
                if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                    text->ChangeValue(wxString::Format("text %d", row++));
            return wxID_OK;
        }));
        const std::vector<wxString> after = Texts(c, record);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], wxString::Format("text %zu", i));
        EXPECT_TRUE(ShowsText(shown, CurrentText(c, record))) << ShownValue(shown);

        // With every entry's text its own, a language whose entry is not the
        // first: after the dialog the box shows that entry's text.
        ASSERT_TRUE(SelectALaterLanguage(c, record));
        row = 0;
        wxTEST_DIALOG(SendCommand(button, wxEVT_BUTTON), ExpectDialog<LanguageDialog>([&](LanguageDialog& dialog) {
            for (wxWindow* child : dialog.GetChildren())
                if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                    text->ChangeValue(wxString::Format("again %d", row++));
            return wxID_OK;
        }));
        EXPECT_TRUE(CurrentText(c, record).StartsWith(wxS("again ")));
        EXPECT_NE(CurrentText(c, record), wxS("again 0"));
        EXPECT_TRUE(ShowsText(shown, CurrentText(c, record))) << ShownValue(shown);
        panel->Destroy();
    }
}

// With a database loaded without every language, only the current
// language's entries exist: every Edit button is disabled from the panel's
// creation on.
TEST_F(EditButtonsTest, WithoutEveryLanguageTheButtonsAreDisabled)
{
    Database* db = Database::Get();
    db->SetLoadAllLanguages(false);
    for (const EditCase& c : EditCases()) {
        SCOPED_TRACE(c.button);
        DatabaseRecordPanel* panel = Place(c.make(m_panel));
        panel->SetRecord(c.record(*db));
        auto* button = dynamic_cast<wxButton*>(panel->FindWindow(wxXmlResource::GetXRCID(c.button)));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->IsThisEnabled());
        panel->Destroy();
    }
    db->SetLoadAllLanguages(true);
}
