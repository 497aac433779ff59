/*
 * Edits the relationships of one type that a container holds, with one row of controls for each.
 * Rebuild throws the rows away and makes them again from the container, after a new holder or
 * type, an add or a removal. Each row's check box, picker and spin carry the relationship's
 * pointer as client data, and the handlers get it back through RowRelationship, which checks it
 * against the holder first. Edits go straight into the relationship, followed by
 * Database::GetForChange. Rows appear only once Create has found the scrolled window.
 */
#include "editor/controls/RelationshipPanel.h"

#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/CompositePanel.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/RecordPicker.h"
#include "editor/controls/WheelOnlyWithFocus.h"
#include "people/PersonTable.h"
#include "people/Relationship.h"
#include "people/RelationshipContainer.h"
#include "world/ClubTable.h"
#include "world/NationTable.h"

#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>
#include <memory>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(RelationshipPanel, wxPanel);

wxBEGIN_EVENT_TABLE(RelationshipPanel, wxPanel)
    EVT_COMMAND(XRCID("Record"), RecordPickerChanged, RelationshipPanel::OnRecordChanged)
    EVT_COMMAND(XRCID("Level"), EditorSpinChanged, RelationshipPanel::OnLevelChanged)
    EVT_BUTTON(XRCID("AddRelationship"), RelationshipPanel::OnAddRelationship)
    EVT_BUTTON(XRCID("RemoveRelationship"), RelationshipPanel::OnRemoveRelationship)
wxEND_EVENT_TABLE()

namespace {
using RelationshipData = TemplateClientData<Relationship*>;

// The least width of the level spin: a best width of 60 gives 75, one of 90 stays 90.
constexpr int kLevelWidth = 75;

// The number is the relationship's place in the holder, not the row on screen. If places 0 and 3
// have the shown type, the boxes are RelationshipSelected0 and RelationshipSelected3.
wxWindowID RowCheckBoxId(unsigned index)
{
    return wxXmlResource::GetXRCID(wxString::Format(wxS("RelationshipSelected%u"), index));
}

// The heading follows the kind of target the type links to; a type with no known kind gets an
// empty heading.
wxString RecordHeaderForType(uint8_t type)
{
    switch (Relationship::TargetKindForType(type)) {
    case Relationship::kTargetPerson:
        return _("Person");
    case Relationship::kTargetClub:
        return _("Club");
    case Relationship::kTargetNation:
        return _("Nation");
    default:
        return wxString();
    }
}

wxStaticText* NewText(wxWindow* parent, const wxString& label)
{
    return new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, wxS("staticText"));
}

void AddLine(wxFlexGridSizer* grid, wxWindow* parent, long orientation)
{
    grid->Add(
        new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, orientation, wxS("staticLine")),
        0, wxEXPAND | wxALL, 0);
}
}

RelationshipPanel::RelationshipPanel(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool RelationshipPanel::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!LoadCompositePanel(*this, parent, wxS("RelationshipPanel"), id, pos, size, style, name))
        return false;
    m_scroll = FindResourceChild<wxScrolledWindow>(*this, "RelationshipsScroll");
    return m_scroll != nullptr;
}

void RelationshipPanel::SetRecord(RelationshipContainer* container)
{
    m_container = container;
    Rebuild();
}

void RelationshipPanel::SetRelationshipType(uint8_t type)
{
    m_type = type;
    Rebuild();
}

// Null when there is no database or the type has no known kind of target.
BaseDatabaseTable* RelationshipPanel::TableForType(uint8_t type)
{
    Database* database = Database::Get();
    if (database == nullptr)
        return nullptr;
    switch (Relationship::TargetKindForType(type)) {
    case Relationship::kTargetPerson:
        return database->GetPersonTable();
    case Relationship::kTargetClub:
        return database->GetClubTable();
    case Relationship::kTargetNation:
        return database->GetNationTable();
    default:
        return nullptr;
    }
}

// Looks at the holder's relationships of every type, not just the rows shown, so a record linked
// under another type counts as well. Null never counts, which lets a picker be cleared even when
// another relationship has no target.
bool RelationshipPanel::HasRelationshipWith(const DatabaseRecord* record) const
{
    if (record == nullptr || m_container == nullptr)
        return false;
    const uint8_t count = m_container->GetRelationshipCount();
    for (unsigned i = 0; i < count; ++i) {
        const Relationship* relationship = m_container->GetRelationshipAt(static_cast<uint8_t>(i));
        if (relationship != nullptr && relationship->GetTarget() == record)
            return true;
    }
    return false;
}

Relationship* RelationshipPanel::RowRelationship(wxObject* control) const
{
    auto* window = dynamic_cast<wxWindow*>(control);
    if (window == nullptr || m_container == nullptr)
        return nullptr;
    // Find gives a pointer to the carried pointer, null when the control carries no such data. The
    // relationship itself is not touched here: its address is only compared with those in the
    // holder, since it may already be gone.
    Relationship* const* carried = RelationshipData::Find(window->GetClientObject());
    if (carried == nullptr)
        return nullptr;
    // A row outlives its relationship only until the rows are built again;
    // what it carries is used only while the holder still holds it.
    const uint8_t count = m_container->GetRelationshipCount();
    for (unsigned i = 0; i < count; ++i)
        if (m_container->GetRelationshipAt(static_cast<uint8_t>(i)) == *carried)
            return *carried;
    return nullptr;
}

void RelationshipPanel::Rebuild()
{
    if (m_scroll == nullptr)
        return;
    // No drawing until Thaw, so the half-built rows are not seen; nothing between the two may
    // return early.
    m_scroll->Freeze();
    // The old sizer is deleted before the windows it arranges. DestroyChildren then deletes the
    // row controls at once, with their client objects, so no pointer to a row's control may be
    // kept across a call to Rebuild.
    m_scroll->SetSizer(nullptr, true);
    m_scroll->DestroyChildren();
    // The five columns are check box, line, picker, line and level; column 2, the picker, takes
    // the spare width.
    auto* grid = new wxFlexGridSizer(5, 0, 0);
    grid->AddGrowableCol(2, 1);
    AddHeaderRow(grid);
    // Without a holder no rows are left to name relationships that may be
    // gone.
    const uint8_t count = m_container != nullptr ? m_container->GetRelationshipCount() : 0;
    // Relationships of other types are skipped but still counted in i, so the index passed to
    // AddRow stays the place in the holder.
    for (unsigned i = 0; i < count; ++i) {
        Relationship* relationship = m_container->GetRelationshipAt(static_cast<uint8_t>(i));
        if (relationship != nullptr && relationship->GetType() == m_type)
            AddRow(grid, relationship, static_cast<uint8_t>(i));
    }
    m_scroll->SetSizer(grid);
    m_scroll->Layout();
    m_scroll->SetScrollRate(5, 5);
    // Sets the scrollable area from the sizer's size, so it has to come after SetSizer.
    m_scroll->FitInside();
    m_scroll->Thaw();
}

void RelationshipPanel::AddHeaderRow(wxFlexGridSizer* grid)
{
    const int textFlags = wxALL | wxALIGN_CENTER_VERTICAL;
    // The empty text fills the cell above the check boxes. The grid places its items purely by
    // order, so the header must add exactly five, or every later cell would shift.
    grid->Add(NewText(m_scroll, wxString()), 0, textFlags, 2);
    AddLine(grid, m_scroll, wxLI_VERTICAL);
    grid->Add(NewText(m_scroll, RecordHeaderForType(m_type)), 0, textFlags, 2);
    AddLine(grid, m_scroll, wxLI_VERTICAL);
    grid->Add(NewText(m_scroll, _("Level")), 0, textFlags, 2);
}

void RelationshipPanel::AddRow(wxFlexGridSizer* grid, Relationship* relationship, uint8_t index)
{
    // Five line pieces, one per column, make up a full grid row that separates this relationship
    // from what is above it.
    for (int i = 0; i < 5; ++i)
        AddLine(grid, m_scroll, wxLI_HORIZONTAL);

    auto* check = new wxCheckBox(m_scroll, RowCheckBoxId(index), wxString(), wxDefaultPosition, wxDefaultSize,
        0, wxDefaultValidator, wxS("check"));
    // A window deletes its own client object, so each of the three controls gets a separate
    // RelationshipData, never a shared one.
    check->SetClientObject(new RelationshipData(relationship));
    grid->Add(check, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    AddLine(grid, m_scroll, wxLI_VERTICAL);

    auto* picker = new RecordPicker(
        m_scroll, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("panel"));
    // Every row's picker has this same id, so a single event table entry serves them all; the
    // client data tells the rows apart. The level spins work the same way.
    picker->SetId(XRCID("Record"));
    picker->SetClientObject(new RelationshipData(relationship));
    picker->SetTable(TableForType(m_type));
    // SetRecord sends no event, so filling the row does not come back as a change by the user.
    picker->SetRecord(relationship->GetTarget());
    grid->Add(picker, 0, wxEXPAND | wxALL | wxALIGN_CENTER_VERTICAL, 2);
    AddLine(grid, m_scroll, wxLI_VERTICAL);

    auto* level = new EditorSpinCtrl(m_scroll, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
        wxSP_ARROW_KEYS, 0, 100, 0, wxString());
    level->SetId(XRCID("Level"));
    level->SetClientObject(new RelationshipData(relationship));
    level->SetValue(relationship->GetLevel());
    // A spin control narrower than its numbers and arrows cannot be drawn.
    const int width = std::max(kLevelWidth, level->GetBestSize().x);
    // Equal least and greatest widths fix the column's width, while -1 leaves the height free.
    level->SetSizeHints(width, -1, width, -1);
    TakeWheelOnlyWithFocus(level);
    grid->Add(level, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
}

void RelationshipPanel::OnRecordChanged(wxCommandEvent& event)
{
    auto* picker = dynamic_cast<RecordPicker*>(event.GetEventObject());
    Relationship* relationship = picker != nullptr ? RowRelationship(picker) : nullptr;
    if (relationship == nullptr)
        return;
    DatabaseRecord* picked = picker->GetRecord();
    // The picker already shows the new record, but the relationship still has its old target. The
    // picker reports only a different record, so a match here is another relationship.
    if (HasRelationshipWith(picked)) {
        // The old target is put back before the message opens, so the refused record is not left
        // showing behind it.
        picker->SetRecord(relationship->GetTarget());
        wxMessageBox(_("Relationship already exists."), _("Error"), wxOK | wxCENTRE | wxICON_ERROR, this);
        return;
    }
    // Null when the user cleared the picker: the relationship then stays in the holder without a
    // target.
    relationship->SetTarget(picked);
    Database::GetForChange();
}

void RelationshipPanel::OnLevelChanged(wxCommandEvent& event)
{
    Relationship* relationship = RowRelationship(event.GetEventObject());
    if (relationship == nullptr)
        return;
    // The clamp comes before the cast because int8_t ends at 127: 200 is stored as 100, where a
    // bare cast would give -56.
    relationship->SetLevel(static_cast<int8_t>(std::clamp(event.GetInt(), 0, 100)));
    Database::GetForChange();
}

void RelationshipPanel::OnAddRelationship(wxCommandEvent&)
{
    if (m_container == nullptr)
        return;
    std::unique_ptr<Relationship> relationship(new Relationship);
    relationship->SetType(m_type);
    // A full list refuses it and leaves it with us: the holder, the rows
    // and the modified flag stay as they were, and it is freed here.
    if (!m_container->AddRelationship(relationship.get()))
        return;
    // The holder has accepted the relationship and owns it now; without the release it would be
    // freed here as well.
    relationship.release();
    Database::GetForChange();
    Rebuild();
}

void RelationshipPanel::OnRemoveRelationship(wxCommandEvent&)
{
    if (m_container == nullptr || m_scroll == nullptr)
        return;
    // What this panel's own ticked rows name, whatever their number: another
    // panel of the same holder may have removed relationships since they
    // were built. Each is taken while the holder still holds it, then
    // removed.
    std::vector<Relationship*> ticked;
    // GetChildren gives direct children only, so the box inside each RecordPicker, ticked while a
    // record is set, is not taken for a row's check box.
    for (wxWindow* child : m_scroll->GetChildren()) {
        auto* check = dynamic_cast<wxCheckBox*>(child);
        if (check != nullptr && check->IsChecked())
            if (Relationship* relationship = RowRelationship(check))
                ticked.push_back(relationship);
    }
    // Removal waits until the ticked rows are collected, so each row was looked up in a holder
    // that had not changed yet.
    for (Relationship* relationship : ticked) {
        m_container->RemoveRelationship(relationship);
        Database::GetForChange();
    }
    // Runs even when nothing was ticked, which also clears rows whose relationships have left the
    // holder by another way.
    Rebuild();
}
