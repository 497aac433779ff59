#ifndef VEX_PANELS_LISTCTRLENTRYLIST_H
#define VEX_PANELS_LISTCTRLENTRYLIST_H

#include "panels/binding/EntryList.h"

#include <wx/object.h>
#include <wx/weakref.h>

// What an EntryList over a BasePropertiedListCtrl of class Control does
// whatever the control shows: the control is held weakly, since the panel
// may destroy it before the list.
template <class Control> class ListCtrlEntryList : public EntryList
{
public:
    wxWindow* GetWindow() const override { return m_list.get(); }
    const wxClassInfo* GetControlClass() const override { return wxCLASSINFO(Control); }
    void RedrawSelected() override
    {
        if (m_list != nullptr)
            m_list->RefreshSelectedItem();
    }
    void SetContext(Propertied* context) override
    {
        if (m_list != nullptr)
            m_list->SetContextObject(context);
    }

protected:
    wxWeakRef<Control> m_list;
    Handlers m_handlers;
};

#endif
