// The main window's commands that choose what it shows: a record, a
// section, the search, the help pages, the recent items.
#include "editor/frame/MainFrame.h"

#include "core/EditorIdentity.h"
#include "core/EditorRecord.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/frame/DBRecordListBox.h"
#include "editor/frame/SectionClientData.h"
#include "editor/frame/SectionPanel.h"
#include "filters/SearchRecord.h"
#include "world/Team.h"
#include "world/TeamContainer.h"

// A record travels here as the client data of the event. When there is no such data, or it holds
// no record, the view stays as it is.
void MainFrame::OnShowRecordEvent(wxCommandEvent& event)
{
    auto* data = dynamic_cast<DBRecordClientData*>(event.GetClientObject());
    DatabaseRecord* record = data != nullptr ? data->GetRecord() : nullptr;
    if (record == nullptr)
        return;
    // A team is replaced by its container before showing, so both the record and the section below
    // come from the container. Without a container nothing is shown.
    if (record->GetRecordType() == vex::RecordType::kTeam
        || record->GetRecordType() == vex::RecordType::kNationalTeam) {
        auto* team = dynamic_cast<Team*>(record);
        record = team != nullptr ? team->GetContainer() : nullptr;
        if (record == nullptr)
            return;
    }
    ShowRecord(record, record->GetCurrentSection());
}

void MainFrame::OnSectionSelected(wxCommandEvent& event)
{
    auto* data = dynamic_cast<SectionClientData*>(event.GetClientObject());
    if (data != nullptr && data->GetRecord() != nullptr)
        ShowRecord(data->GetRecord(), data->GetSection());
}

// DeleteRecord also calls this, with an empty event, to take the window off a record before it is
// freed; so nothing here may depend on the event.
void MainFrame::OnSearch(wxCommandEvent&)
{
    SearchRecord& search = SearchRecord::Get();
    ShowRecord(&search, search.GetCurrentSection());
    // Focus comes after ShowRecord, because the panel to receive it must be the one for the
    // search.
    if (m_sectionPanel != nullptr)
        m_sectionPanel->FocusCurrentPanel();
}

void MainFrame::OnHelp(wxCommandEvent&)
{
    // Help and About open the same editor record and differ only in the section asked for.
    ShowRecord(EditorRecord::Get(GetApplicationName()), vex::Section::kEditorHelp);
}

void MainFrame::OnAbout(wxCommandEvent&)
{
    ShowRecord(EditorRecord::Get(GetApplicationName()), vex::Section::kEditorAbout);
}

void MainFrame::OnRemoveRecentItem(wxCommandEvent&)
{
    if (m_bookmarks != nullptr)
        m_bookmarks->RemoveCurrent();
}

void MainFrame::OnRemoveAllRecentItems(wxCommandEvent&)
{
    if (m_bookmarks != nullptr)
        m_bookmarks->Clear(false);
}
