#ifndef VEX_EDITOR_PROPERTIEDLISTCTRL_H
#define VEX_EDITOR_PROPERTIEDLISTCTRL_H

#include "core/PropertiedArray.h"
#include "editor/search/BasePropertiedListCtrl.h"

class wxCommandEvent;

// The list of a record's own list elements or linked records, in the order
// the record gives them; it never sorts. It sends PropertiedListSelected,
// PropertiedListActivated and PropertiedListDelete with a
// PropertiedClientData of the current object; every change of its objects
// leaves no row current.
class PropertiedListCtrl : public BasePropertiedListCtrl
{
public:
    PropertiedListCtrl() = default;
    PropertiedListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
        const wxString& name, bool allowDrag);

    void SetObjects(const PropertiedArray& objects);
    void AppendObjects(const PropertiedArray& objects);
    // Duplicates are listed again.
    void AddObject(Propertied* object);
    // Only the first occurrence goes.
    void RemoveObject(Propertied* object);
    const PropertiedArray& GetObjects() const { return m_objects; }

    int GetObjectCount() const override;
    Propertied* GetObject(int row) const override;
    void OnObjectSelected(wxListEvent& event) override;
    void OnObjectActivated(wxListEvent& event) override;
    void OnDeleteKey(wxListEvent& event) override;
    uint32_t GetSortProperty() const override;
    void SetSortProperty(uint32_t) override { }
    bool IsSortDescending() const override { return false; }
    void SetSortDescending(bool) override { }
    void Sort() override { }

private:
    void SendObjectEvent(wxEventType type);

    PropertiedArray m_objects;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PropertiedListCtrl);
};

// The object a PropertiedListCtrl event carries; null when it carries none.
Propertied* GetPropertiedFromEvent(const wxCommandEvent& event);

#endif
