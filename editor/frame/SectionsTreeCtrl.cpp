/*
 * Turns the nested section arrays of an owner record into tree items and reports which one the
 * user chooses. SetRecord stores what to show and rebuilds; AddItems then walks the arrays
 * recursively, giving each item the record and section it opens, and selects the match. Selection
 * events are muted during that walk. A user's choice goes from OnSelChanged through a deferred
 * call to SendChoice. Items hold plain record pointers, so ReleaseRecord has to run while the
 * record still exists.
 */
#include "editor/frame/SectionsTreeCtrl.h"

#include "core/DBSectionArray.h"
#include "core/DatabaseRecord.h"
#include "core/PropertyValue.h"
#include "editor/base/EditorEvents.h"
#include "editor/frame/SectionClientData.h"

#include <wx/scopeguard.h>

wxIMPLEMENT_DYNAMIC_CLASS(SectionsTreeCtrl, wxTreeCtrl);

namespace {
wxString NameOf(const DatabaseRecord& record)
{
    PropertyValue name;
    record.GetProperty(vex::FourCC("name"), name);
    return name.AsString();
}
}

SectionsTreeCtrl::SectionsTreeCtrl(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool SectionsTreeCtrl::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    return wxTreeCtrl::Create(parent, id, pos, size, style | wxTR_HAS_BUTTONS, wxDefaultValidator, name);
}

void SectionsTreeCtrl::SetRecord(DatabaseRecord* owner, DatabaseRecord* shown, uint32_t section)
{
    // Resolved before the rebuild, because AddItems compares m_section with the sections' own
    // codes.
    if (section == vex::kNullCode && owner != nullptr)
        section = owner->GetDefaultSection();
    m_section = section;
    m_owner = owner;
    m_shown = shown;
    Freeze();
    Rebuild();
    Thaw();
}

// The whole rebuild counts as filling: deleting the selected item must not
// report a choice either.
void SectionsTreeCtrl::Rebuild()
{
    m_filling = true;
    // Resets the flag on the early return for a null owner too; left set, it would mute the user's
    // later choices.
    wxON_BLOCK_EXIT_SET(m_filling, false);
    m_selectionMade = false;
    // A SendChoice already queued cannot be recalled; with these two cleared it finds nothing to
    // send. The ids kept here must also go before DeleteAllItems makes them stale.
    m_choicePending = false;
    m_chosen.Unset();
    m_recordItems.clear();
    DeleteAllItems();
    if (m_owner == nullptr)
        return;
    DBSectionArray sections(m_owner);
    m_owner->GetSections(sections);
    AddItems(sections, wxTreeItemId());
    if (sections.GetCount() == 0 && GetRootItem().IsOk())
        SelectItem(GetRootItem());
    // The tree highlights a new root by itself; a showing that matches no
    // item leaves nothing selected.
    else if (!m_selectionMade)
        Unselect();
}

// The item of a group stands for the record the group holds and opens its
// default section; each section item opens that section of that record.
// No picture is attached to the items.
void SectionsTreeCtrl::AddItems(const DBSectionArray& sections, const wxTreeItemId& parent)
{
    DatabaseRecord* record = sections.GetRecord();
    if (record == nullptr)
        return;
    const wxString name = NameOf(*record);
    auto* data = new SectionClientData(record, record->GetDefaultSection());
    const wxTreeItemId item
        = parent.IsOk() ? AppendItem(parent, name, -1, -1, data) : AddRoot(name, -1, -1, data);
    m_recordItems.push_back(item);
    for (size_t i = 0; i < sections.GetCount(); ++i) {
        const DatabaseRecordSection* entry = sections.GetAt(i);
        if (entry->IsGroup()) {
            AddItems(static_cast<const DBSectionArray&>(*entry), item);
            continue;
        }
        const wxTreeItemId child
            = AppendItem(item, entry->GetTitle(), -1, -1, new SectionClientData(record, entry->GetCode()));
        // The code alone is not enough: two groups may both offer the same section, and only the
        // one under the shown record is to be selected.
        if (entry->GetCode() == m_section && record == m_shown) {
            SelectItem(child);
            m_selectionMade = true;
        }
    }
    // Comes after the loop because an item without children has nothing to expand.
    Expand(item);
}

void SectionsTreeCtrl::RefreshNames()
{
    for (const wxTreeItemId& item : m_recordItems) {
        const auto* data = dynamic_cast<SectionClientData*>(GetItemData(item));
        if (data == nullptr || data->GetRecord() == nullptr)
            continue;
        const wxString name = NameOf(*data->GetRecord());
        if (GetItemText(item) != name)
            SetItemText(item, name);
    }
}

// The search covers records held at any depth, and a single match empties the whole tree, not just
// that record's items.
void SectionsTreeCtrl::ReleaseRecord(const DatabaseRecord* record)
{
    if (record == nullptr)
        return;
    const wxTreeItemId root = GetRootItem();
    if (record == m_owner || record == m_shown || (root.IsOk() && HoldsRecord(root, record)))
        SetRecord(nullptr, nullptr, vex::kNullCode);
}

bool SectionsTreeCtrl::HoldsRecord(const wxTreeItemId& item, const DatabaseRecord* record) const
{
    if (auto* data = dynamic_cast<SectionClientData*>(GetItemData(item));
        data != nullptr && data->GetRecord() == record)
        return true;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie)) {
        if (HoldsRecord(child, record))
            return true;
    }
    return false;
}

void SectionsTreeCtrl::OnSelChanged(wxTreeEvent& event)
{
    if (m_filling || !event.GetItem().IsOk())
        return;
    auto* data = dynamic_cast<SectionClientData*>(GetItemData(event.GetItem()));
    // Updated at once, so GetCurrentSection is ahead of the report; m_shown changes only with
    // SetRecord.
    if (data != nullptr)
        m_section = data->GetSection();
    m_chosen = event.GetItem();
    // Three moves before the queued call runs queue it once, and m_chosen is then the third item.
    if (!m_choicePending) {
        m_choicePending = true;
        CallAfter(&SectionsTreeCtrl::SendChoice);
    }
}

void SectionsTreeCtrl::SendChoice()
{
    // A choice, a rebuild and another choice leave two calls queued: the first sends the new
    // choice, the second stops here.
    if (!m_choicePending || !m_chosen.IsOk())
        return;
    // The state is cleared before sending, since a handler may rebuild the tree, which also
    // deletes data along with its item.
    m_choicePending = false;
    auto* data = dynamic_cast<SectionClientData*>(GetItemData(m_chosen));
    m_chosen.Unset();
    SendControlEvent(this, SectionSelected, 0, data);
}

// clang-format off
wxBEGIN_EVENT_TABLE(SectionsTreeCtrl, wxTreeCtrl)
    EVT_TREE_SEL_CHANGED(wxID_ANY, SectionsTreeCtrl::OnSelChanged)
wxEND_EVENT_TABLE()
