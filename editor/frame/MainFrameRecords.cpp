// The main window's commands that create and delete records, and the state
// of their menu items.
#include "editor/frame/MainFrame.h"

#include "core/DatabaseRecord.h"
#include "core/PropertyValue.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "core/StringPlaceholder.h"
#include "database/Database.h"
#include "editor/controls/PendingReport.h"
#include "editor/frame/DBRecordListBox.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"
#include "editor/frame/SectionsTreeCtrl.h"
#include "filters/SearchData.h"
#include "people/ActualPerson.h"
#include "people/RetiredPerson.h"
#include "world/Award.h"
#include "world/City.h"
#include "world/Club.h"
#include "world/Injury.h"
#include "world/MediaSource.h"
#include "world/Stadium.h"
#include "world/Team.h"
#include "world/Weather.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/xrc/xmlres.h>

namespace {
bool IsLoaded()
{
    const Database* database = Database::Get();
    return database != nullptr && database->IsLoaded();
}

}

void MainFrame::ShowCreated(DatabaseRecord* record)
{
    if (record == nullptr)
        return;
    ShowRecord(record, record->GetCurrentSection());
    Database::GetForChange();
}

namespace {
// What each Create command makes. A kind is offered only once a record
// panel serves the section its new record opens in: a record nobody can
// see would only be saved unseen.
struct CreateCommand
{
    const char* item;
    int recordType;
    // The section a new record of the kind opens in (its default).
    uint32_t section;
    // The kind has names in every language: it is made only while all
    // languages are loaded.
    bool allLanguages;
    DatabaseRecord* (*create)(Database& database);
};

namespace Type = vex::RecordType;
namespace Section = vex::Section;

const CreateCommand kCreateCommands[] = {
    { "CreatePersonMenuItem", Type::kPerson, Section::kPersonDetails, false,
        [](Database& db) -> DatabaseRecord* { return db.CreatePerson(); } },
    { "CreateRetiredPersonMenuItem", Type::kPerson, Section::kRetiredPersonDetails, false,
        [](Database& db) -> DatabaseRecord* { return db.CreateRetiredPerson(); } },
    { "CreateClubMenuItem", Type::kClub, Section::kClubDetails, true,
        [](Database& db) -> DatabaseRecord* { return db.CreateClub(); } },
    { "CreateCityMenuItem", Type::kCity, Section::kCityDetails, true,
        [](Database& db) -> DatabaseRecord* { return db.CreateCity(); } },
    { "CreateStadiumMenuItem", Type::kStadium, Section::kStadiumDetails, true,
        [](Database& db) -> DatabaseRecord* { return db.CreateStadium(); } },
    { "CreateWeatherMenuItem", Type::kWeather, Section::kWeatherDetails, false,
        [](Database& db) -> DatabaseRecord* { return db.CreateWeather(); } },
    { "CreateInjuryMenuItem", Type::kInjury, Section::kInjuryDetails, true,
        [](Database& db) -> DatabaseRecord* { return db.CreateInjury(); } },
    { "CreateMediaSourceMenuItem", Type::kMediaSource, Section::kMediaSourceDetails, true,
        [](Database& db) -> DatabaseRecord* { return db.CreateMediaSource(); } },
    { "CreateAwardMenuItem", Type::kAward, Section::kAwardDetails, true,
        [](Database& db) -> DatabaseRecord* { return db.CreateAward(); } },
};

const CreateCommand* FindCreateCommand(int id)
{
    for (const CreateCommand& command : kCreateCommands) {
        if (XRCID(command.item) == id)
            return &command;
    }
    return nullptr;
}

bool CanCreate(const CreateCommand& command)
{
    const bool loaded = command.allLanguages ? MainFrame::IsMultiLanguageEditAllowed() : IsLoaded();
    return loaded && RecordPanelCache::Get().HasPanelFor(command.recordType, command.section);
}
}

void MainFrame::OnCreate(wxCommandEvent& event)
{
    const CreateCommand* command = FindCreateCommand(event.GetId());
    if (command == nullptr || !CanCreate(*command))
        return;
    // A value still being typed belongs to the record shown now, whose
    // panel may be about to show the new record.
    PendingReport::ReportAll();
    ShowCreated(command->create(*Database::Get()));
}

void MainFrame::OnUpdateCreate(wxUpdateUIEvent& event)
{
    const CreateCommand* command = FindCreateCommand(event.GetId());
    event.Enable(command != nullptr && CanCreate(*command));
}

bool MainFrame::CanDeleteCurrentRecord() const
{
    const DatabaseRecord* record = GetCurrentRecord();
    if (record == nullptr)
        return false;
    switch (record->GetDeleteRule()) {
    case 1:
        return true;
    case 2:
        return IsMultiLanguageEditAllowed();
    default:
        return false;
    }
}

void MainFrame::OnDeleteItem(wxCommandEvent&)
{
    if (CanDeleteCurrentRecord())
        DeleteRecord(GetCurrentRecord());
}

bool MainFrame::DeleteRecord(DatabaseRecord* record)
{
    if (record == nullptr)
        return false;
    PendingReport::ReportAll();
    wxString question
        = _("Are you sure you want to delete [%string#1 - name of database record that is being "
            "deleted eg. Tamsworth]?");
    // The record as the sections tree names it: one without a name is
    // asked about as "No Name", not as nothing.
    PropertyValue name;
    record->GetProperty(vex::FourCC("name"), name);
    ReplaceStringPlaceholder(question, name.AsString(), 1);
    if (wxMessageBox(question, _("Delete Item"), wxYES_NO | wxICON_QUESTION | wxCENTRE, this) != wxYES)
        return false;
    Database* database = Database::Get();
    if (database == nullptr)
        return false;
    SearchData::RemoveRecordFromAllSearches(record);
    if (m_bookmarks != nullptr)
        m_bookmarks->RemoveRecord(record);
    wxCommandEvent search;
    OnSearch(search);
    // The record and every record the cascade frees with it (a club's
    // teams) leave whatever holds them before the memory goes.
    database->SetDeleteObserver([this](DatabaseRecord* freed) { ReleaseRecord(freed); });
    database->DeleteRecord(record);
    database->SetDeleteObserver(nullptr);
    Database::GetForChange();
    return true;
}

void MainFrame::ReleaseRecord(DatabaseRecord* record)
{
    SearchData::RemoveRecordFromAllSearches(record);
    if (m_bookmarks != nullptr)
        m_bookmarks->RemoveRecord(record);
    if (m_sections != nullptr)
        m_sections->ReleaseRecord(record);
    // With no search section to show in its place, the record's panel
    // leaves the section area.
    if (m_sectionPanel != nullptr && m_sectionPanel->GetCurrentRecord() == record)
        m_sectionPanel->SetPanel(nullptr);
    RecordPanelCache::Get().ReleaseRecord(record);
}

void MainFrame::OnUpdateLoadedOnly(wxUpdateUIEvent& event)
{
    event.Enable(IsLoaded());
}

void MainFrame::OnUpdateDeleteItem(wxUpdateUIEvent& event)
{
    event.Enable(CanDeleteCurrentRecord());
}
