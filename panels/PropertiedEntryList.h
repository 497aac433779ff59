#ifndef VEX_PANELS_PROPERTIEDENTRYLIST_H
#define VEX_PANELS_PROPERTIEDENTRYLIST_H

#include "editor/search/PropertiedListCtrl.h"
#include "panels/EntryList.h"

#include <wx/weakref.h>

// The entries in the record's order in a PropertiedListCtrl, which holds
// its own copy of the pointers and takes entries dragged within it.
class PropertiedEntryList : public EntryList
{
public:
    PropertiedEntryList() = default;

    bool Attach(wxWindow* owner, const char* name, Handlers handlers) override;
    wxWindow* GetWindow() const override;
    const wxClassInfo* GetControlClass() const override;
    void Fill(const PropertiedArray& entries, Propertied* current) override;
    void Empty() override;
    void RedrawSelected() override;
    void SetContext(Propertied* context) override;

private:
    wxWeakRef<PropertiedListCtrl> m_list;
    Handlers m_handlers;
};

#endif
