#ifndef VEX_PANELS_PROPERTIEDENTRYLIST_H
#define VEX_PANELS_PROPERTIEDENTRYLIST_H

#include "editor/search/PropertiedListCtrl.h"
#include "panels/binding/ListCtrlEntryList.h"

// The entries in the record's order in a PropertiedListCtrl, which holds
// its own copy of the pointers and takes entries dragged within it.
class PropertiedEntryList : public ListCtrlEntryList<PropertiedListCtrl>
{
public:
    PropertiedEntryList() = default;

    bool Attach(wxWindow* owner, const char* name, Handlers handlers) override;
    void Fill(const PropertiedArray& entries, Propertied* current) override;
    void Empty() override;
};

#endif
