#include "editor/database/SelectDatabaseDialog.h"

#include "core/FileUtils.h"
#include "core/StringPlaceholder.h"
#include "database/DatabaseInfo.h"
#include "editor/base/DialogPlacement.h"
#include "editor/base/XrcControl.h"
#include "editor/database/DatabaseCatalogue.h"
#include "editor/database/DatabaseInfoClientData.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <vector>

namespace {
// A description's texts are shown cut to what a window can show: a name of
// a million characters widened the list, and the dialog with it, past the
// screen. The entry keeps them whole, and they are written back whole
// unless a field was edited.
constexpr size_t kShownLineLength = 100; // a name, author or version
constexpr size_t kShownDescriptionLength = 4000;

wxString Shown(const wxString& text, size_t limit)
{
    if (text.length() <= limit)
        return text;
    return text.Left(limit - 1) + wxUniChar(0x2026); // an ellipsis
}

// Whether the field holds another text than it was given to show.
bool Edited(const wxTextCtrl& field, const wxString& text, size_t limit)
{
    return field.GetValue() != Shown(text, limit);
}
}

SelectDatabaseDialog::SelectDatabaseDialog(
    wxWindow* parent, bool saveMode, bool saveAsNew, const wxString& currentFolder)
    : m_saveMode(saveMode)
    , m_saveAsNew(saveAsNew)
    , m_loadedFolder(currentFolder)
{
    if (!wxXmlResource::Get()->LoadDialog(this, parent, wxS("SelectDatabaseDialog"))) {
        // Still a dialog the caller can show; it offers nothing to choose.
        Create(parent, wxID_ANY, _("Save Database"));
        return;
    }
    // Room for a description of a few paragraphs beside the list; a
    // longer one scrolls.
    SetSize(FromDIP(wxSize(640, 400)));
    m_list = FindXrcControl<wxListBox>(this, "DatabaseList");
    m_name = FindXrcControl<wxTextCtrl>(this, "Name");
    m_author = FindXrcControl<wxTextCtrl>(this, "Author");
    m_description = FindXrcControl<wxTextCtrl>(this, "Description");
    m_version = FindXrcControl<wxTextCtrl>(this, "Version");
    m_delete = FindXrcControl<wxButton>(this, "DeleteDatabase");
    auto* listPanel = FindXrcControl<wxPanel>(this, "ListPanel");
    // The list is as wide as the dialog leaves it, not as its longest name:
    // a long one scrolls rather than widen the dialog past the screen.
    if (m_list != nullptr)
        m_list->SetMinSize(FromDIP(wxSize(160, -1)));

    if (saveMode && listPanel != nullptr)
        listPanel->Hide();
    for (wxTextCtrl* field : { m_name, m_author, m_description, m_version }) {
        if (field == nullptr)
            continue;
        // Loading, the texts are there to be read: a long description is
        // scrolled, which a disabled field does not allow.
        if (!saveMode)
            field->SetEditable(false);
        else
            field->Enable(field != m_name || saveAsNew);
    }
    if (saveMode)
        SetTitle(_("Save Database"));
    if (!saveAsNew)
        m_currentFolder = currentFolder;
    FillList();
    Layout();
    CentreOnOwnerWindow(*this);
    // Loading, the keys choose from the list, not the texts beside it.
    if (saveAsNew && m_name != nullptr)
        m_name->SetFocus();
    else if (!saveMode && m_list != nullptr)
        m_list->SetFocus();
}

void SelectDatabaseDialog::FillList()
{
    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
    catalogue.Refresh();
    m_selected = nullptr;
    if (m_list == nullptr)
        return;
    m_list->Clear();
    std::vector<DatabaseInfo*> listed;
    for (size_t i = 0; i < catalogue.GetCount(); ++i) {
        DatabaseInfo* entry = catalogue.GetAt(i);
        if (!m_saveMode || !entry->IsGameDatabase())
            listed.push_back(entry);
    }
    for (DatabaseInfo* entry : listed) {
        const int item = m_list->Append(ListedText(*entry, listed), new DatabaseInfoClientData(entry));
        if (m_selected == nullptr && !m_currentFolder.empty() && entry->GetFolder() == m_currentFolder) {
            m_selected = entry;
            // Shown as chosen: a list with no chosen item chooses its first
            // one as it takes the focus on some platforms.
            m_list->SetSelection(item);
        }
    }
    if (m_selected != nullptr)
        ShowDetails(*m_selected);
    if (m_delete != nullptr)
        m_delete->Enable(catalogue.CanDelete(m_selected, m_loadedFolder));
}

namespace {
// The last count components of a folder's path, joined.
wxString PathTail(const wxArrayString& dirs, size_t count)
{
    wxString tail;
    for (size_t i = dirs.size() - count; i < dirs.size(); ++i)
        tail << (tail.empty() ? wxString() : wxFileName::GetPathSeparator()) << dirs[i];
    return tail;
}
}

// A name that two entries share is followed by the folder: its name, or,
// when that is shared too (a database saved under the name of the game's),
// as much of the end of its path as tells them apart ("…/user/db/Game").
wxString SelectDatabaseDialog::ListedText(const DatabaseInfo& entry, const std::vector<DatabaseInfo*>& listed)
{
    const wxString name = Shown(entry.GetName(), kShownLineLength);
    std::vector<wxArrayString> others;
    for (const DatabaseInfo* other : listed) {
        if (other != &entry && other->GetName() == entry.GetName())
            others.push_back(wxFileName::DirName(other->GetFolder()).GetDirs());
    }
    if (others.empty())
        return name;
    const wxArrayString dirs = wxFileName::DirName(entry.GetFolder()).GetDirs();
    size_t count = 1;
    for (; count < dirs.size(); ++count) {
        const wxString tail = PathTail(dirs, count);
        const bool shared = std::any_of(others.begin(), others.end(), [&](const wxArrayString& other) {
            return other.size() >= count && PathTail(other, count) == tail;
        });
        if (!shared)
            break;
    }
    wxString folder;
    if (count >= dirs.size())
        folder = wxFileName::DirName(entry.GetFolder()).GetPath();
    else if (count == 1)
        folder = dirs.Last();
    else
        folder = wxString(wxUniChar(0x2026)) + wxFileName::GetPathSeparator() + PathTail(dirs, count);
    return name + wxS(" (") + folder + wxS(")");
}

void SelectDatabaseDialog::ShowDetails(const DatabaseInfo& entry)
{
    const std::pair<wxTextCtrl*, wxString> fields[] = { { m_name, Shown(entry.GetName(), kShownLineLength) },
        { m_author, Shown(entry.GetAuthor(), kShownLineLength) },
        { m_description, Shown(entry.GetDescription(), kShownDescriptionLength) },
        { m_version, Shown(entry.GetVersion(), kShownLineLength) } };
    for (const auto& field : fields) {
        if (field.first != nullptr)
            field.first->ChangeValue(field.second);
    }
}

void SelectDatabaseDialog::OnDatabaseSelected(wxCommandEvent& event)
{
    auto* data = dynamic_cast<DatabaseInfoClientData*>(event.GetClientObject());
    if (data == nullptr || data->GetDatabase() == nullptr)
        return;
    m_selected = data->GetDatabase();
    if (m_delete != nullptr)
        m_delete->Enable(DatabaseCatalogue::Get().CanDelete(m_selected, m_loadedFolder));
    ShowDetails(*m_selected);
}

void SelectDatabaseDialog::OnDatabaseDoubleClicked(wxCommandEvent&)
{
    if (!Validate())
        return;
    // The code is set for a chooser shown without a modal loop too.
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

void SelectDatabaseDialog::OnDeleteDatabase(wxCommandEvent&)
{
    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
    if (!catalogue.CanDelete(m_selected, m_loadedFolder))
        return;
    wxString question = _("Are you sure you want to delete [%string#1 - name of the database]?");
    ReplaceStringPlaceholder(question, Shown(m_selected->GetName(), kShownLineLength), 1);
    if (wxMessageBox(question, _("Delete Database"), wxYES_NO | wxICON_QUESTION | wxCENTRE, this) != wxYES)
        return;
    catalogue.DeleteDatabase(m_selected, m_loadedFolder);
    FillList();
}

bool SelectDatabaseDialog::Validate()
{
    if (!m_saveMode)
        return true;
    if (m_saveAsNew)
        return CreateNewDatabase();
    return m_selected != nullptr && CopyDetails(*m_selected);
}

bool SelectDatabaseDialog::CopyDetails(DatabaseInfo& entry) const
{
    if (m_name == nullptr || m_author == nullptr || m_description == nullptr || m_version == nullptr)
        return false;
    // A field left as it was shown (cut, perhaps) leaves the entry's text.
    if (Edited(*m_name, entry.GetName(), kShownLineLength))
        entry.SetName(m_name->GetValue());
    if (Edited(*m_author, entry.GetAuthor(), kShownLineLength))
        entry.SetAuthor(m_author->GetValue());
    if (Edited(*m_description, entry.GetDescription(), kShownDescriptionLength))
        entry.SetDescription(m_description->GetValue());
    if (Edited(*m_version, entry.GetVersion(), kShownLineLength))
        entry.SetVersion(m_version->GetValue());
    return true;
}

bool SelectDatabaseDialog::CreateNewDatabase()
{
    if (m_name == nullptr)
        return false;
    // The folder is named after the name as the description keeps it.
    wxString name = DatabaseInfo::AsDescriptionLine(m_name->GetValue());
    name.Trim(true).Trim(false);
    if (name.empty()) {
        wxMessageBox(_("Please type a name for the new database."), _("Save Database"),
            wxOK | wxICON_EXCLAMATION | wxCENTRE, this);
        m_name->SetFocus();
        return false;
    }
    // The folder name comes only from the cleaning, which refuses what
    // could lead elsewhere or not be found again.
    wxString folderName;
    m_selected = DatabaseFolderName(name, folderName) ? DatabaseCatalogue::Get().CreateDatabase(folderName)
                                                      : nullptr;
    if (m_selected == nullptr) {
        wxMessageBox(_("Unable to create the folder for the new database."), _("Error Creating New Folder"),
            wxOK | wxICON_ERROR | wxCENTRE, this);
        return false;
    }
    if (!m_selected->IsNew()) {
        wxString question
            = _("The database [%string#1 - name of the database] already exists. Do you want to "
                "replace the existing database?");
        ReplaceStringPlaceholder(question, Shown(m_selected->GetName(), kShownLineLength), 1);
        if (wxMessageBox(
                question, _("Save Database"), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION | wxCENTRE, this)
            != wxYES)
            return false;
    }
    return CopyDetails(*m_selected);
}

// clang-format off
wxBEGIN_EVENT_TABLE(SelectDatabaseDialog, wxDialog)
    EVT_LISTBOX(XRCID("DatabaseList"), SelectDatabaseDialog::OnDatabaseSelected)
    EVT_LISTBOX_DCLICK(XRCID("DatabaseList"), SelectDatabaseDialog::OnDatabaseDoubleClicked)
    EVT_BUTTON(XRCID("DeleteDatabase"), SelectDatabaseDialog::OnDeleteDatabase)
wxEND_EVENT_TABLE()
