#ifndef VEX_EDITOR_SECTIONSTREECTRL_H
#define VEX_EDITOR_SECTIONSTREECTRL_H

#include "core/FourCC.h"

#include <wx/treectrl.h>

#include <cstdint>
#include <vector>

class DBSectionArray;
class DatabaseRecord;

// The tree of the editor sections of the record shown and of the records it
// holds (a club's teams). Choosing an item sends SectionSelected, whose
// client object is the item's SectionClientData (not owned by the event);
// the main window then shows that record in that section and rebuilds the
// tree, which sends nothing while it fills itself.
//
// The choice is sent once the toolkit's handler of the key press or click
// that made it has returned: that handler goes on using the chosen item
// after reporting it, so the tree must not be rebuilt under it. Choices made
// in between are sent once, as the last of them; a rebuild drops a choice
// not yet sent.
class SectionsTreeCtrl : public wxTreeCtrl
{
public:
    SectionsTreeCtrl() = default;
    SectionsTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE,
        const wxString& name = wxS("sectionsTree"));

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE,
        const wxString& name = wxS("sectionsTree"));

    // Rebuilds the tree from owner's sections and selects the item of
    // section under shown. Section "NULL" stands for the owner's default
    // section. No owner empties the tree.
    void SetRecord(DatabaseRecord* owner, DatabaseRecord* shown, uint32_t section);

    DatabaseRecord* GetOwnerRecord() const { return m_owner; }
    DatabaseRecord* GetShownRecord() const { return m_shown; }
    uint32_t GetCurrentSection() const { return m_section; }

    // Called before record is freed: a tree with an item that opens it is
    // emptied.
    void ReleaseRecord(const DatabaseRecord* record);

    // The items that stand for records (the root, a group) take their
    // record's current name.
    void RefreshNames();

private:
    void Rebuild();
    void AddItems(const DBSectionArray& sections, const wxTreeItemId& parent);
    bool HoldsRecord(const wxTreeItemId& item, const DatabaseRecord* record) const;
    void OnSelChanged(wxTreeEvent& event);
    void SendChoice();

    DatabaseRecord* m_owner = nullptr;
    DatabaseRecord* m_shown = nullptr;
    uint32_t m_section = vex::kNullCode;
    bool m_filling = false;
    bool m_selectionMade = false;
    // The item chosen last, while its report waits for the toolkit's
    // handler to return.
    wxTreeItemId m_chosen;
    bool m_choicePending = false;
    // The root and the group items, each named after its record.
    std::vector<wxTreeItemId> m_recordItems;

    wxDECLARE_DYNAMIC_CLASS(SectionsTreeCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif
