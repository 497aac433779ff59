#ifndef VEX_EDITOR_RELATIONSHIPPANEL_H
#define VEX_EDITOR_RELATIONSHIPPANEL_H

#include <wx/panel.h>

#include <cstdint>

class BaseDatabaseTable;
class DatabaseRecord;
class Relationship;
class RelationshipContainer;
class wxFlexGridSizer;
class wxScrolledWindow;

// The relationships of one type that a person, club or nation holds, one
// row each: a box to tick the row for removal, a record picker for the
// related record and a level from 0 to 100. The layout is the resource
// panel "RelationshipPanel" (a wxScrolledWindow "RelationshipsScroll" for
// the rows and the buttons "AddRelationship" and "RemoveRelationship").
// The panel writes to the relationships itself and takes the Database for
// a change; a record already related to the holder (under any type)
// cannot be picked again. Types 1 and 2 relate to people, 3 to 5 to clubs,
// 6 and 70 to nations; other types offer no records.
class RelationshipPanel : public wxPanel
{
public:
    RelationshipPanel() = default;
    RelationshipPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("RelationshipPanel"));

    // False when the resource panel or its "RelationshipsScroll" is
    // missing.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("RelationshipPanel"));

    // The holder whose relationships are edited (not owned; null for
    // none); the rows are built again.
    void SetRecord(RelationshipContainer* container);
    RelationshipContainer* GetRecord() const { return m_container; }
    void SetRelationshipType(uint8_t type);
    uint8_t GetRelationshipType() const { return m_type; }

    // Whether any relationship of the holder, of any type, has record as
    // its target. False for null and without a holder.
    bool HasRelationshipWith(const DatabaseRecord* record) const;

    // The table a relationship type's records come from; null for a type
    // that relates to no table.
    static BaseDatabaseTable* TableForType(uint8_t type);

    wxScrolledWindow* GetScrollWindow() const { return m_scroll; }

private:
    void OnRecordChanged(wxCommandEvent& event);
    void OnLevelChanged(wxCommandEvent& event);
    void OnAddRelationship(wxCommandEvent& event);
    void OnRemoveRelationship(wxCommandEvent& event);

    void Rebuild();
    void AddHeaderRow(wxFlexGridSizer* grid);
    void AddRow(wxFlexGridSizer* grid, Relationship* relationship, uint8_t index);
    // The relationship a row control carries, when the holder still holds
    // it; null otherwise.
    Relationship* RowRelationship(wxObject* control) const;

    wxScrolledWindow* m_scroll = nullptr;
    RelationshipContainer* m_container = nullptr;
    uint8_t m_type = 1;

    wxDECLARE_DYNAMIC_CLASS(RelationshipPanel);
    wxDECLARE_EVENT_TABLE();
};

#endif
