/*
 * Lists the objects of an array that the control keeps itself, in array order. The methods that
 * change the array refresh the rows afterwards, so the display follows the new contents.
 * Selection, activation and the delete key all end in SendObjectEvent, and GetPropertiedFromEvent
 * is its counterpart on the receiving side.
 */
#include "editor/search/PropertiedListCtrl.h"

#include "core/FourCC.h"
#include "editor/base/EditorEvents.h"
#include "editor/search/PropertiedClientData.h"

wxIMPLEMENT_DYNAMIC_CLASS(PropertiedListCtrl, wxListCtrl);

PropertiedListCtrl::PropertiedListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
    const wxSize& size, long style, const wxString& name, bool allowDrag)
{
    Create(parent, id, pos, size, style, name, allowDrag);
}

void PropertiedListCtrl::SetObjects(const PropertiedArray& objects)
{
    m_objects = objects;
    RefreshItems();
}

void PropertiedListCtrl::AppendObjects(const PropertiedArray& objects)
{
    m_objects.Append(objects);
    RefreshItems();
}

void PropertiedListCtrl::AddObject(Propertied* object)
{
    m_objects.Add(object);
    RefreshItems();
}

void PropertiedListCtrl::RemoveObject(Propertied* object)
{
    m_objects.Remove(object);
    RefreshItems();
}

int PropertiedListCtrl::GetObjectCount() const
{
    return static_cast<int>(m_objects.GetCount());
}

Propertied* PropertiedListCtrl::GetObject(int row) const
{
    return m_objects.Item(row);
}

void PropertiedListCtrl::OnObjectSelected(wxListEvent&)
{
    SendObjectEvent(PropertiedListSelected);
}

void PropertiedListCtrl::OnObjectActivated(wxListEvent&)
{
    SendObjectEvent(PropertiedListActivated);
}

void PropertiedListCtrl::OnDeleteKey(wxListEvent&)
{
    SendObjectEvent(PropertiedListDelete);
}

uint32_t PropertiedListCtrl::GetSortProperty() const
{
    // The null code stands for no sort column, matching the empty sort overrides of the class.
    return vex::kNullCode;
}

void PropertiedListCtrl::SendObjectEvent(wxEventType type)
{
    Propertied* object = GetSelectedObject();
    if (object == nullptr)
        return;
    // Lives only for this call: a receiver takes the object pointer from it and must not keep the
    // client data itself.
    PropertiedClientData data(object);
    SendControlEvent(this, type, 0, &data);
}

Propertied* GetPropertiedFromEvent(const wxCommandEvent& event)
{
    // The cast gives null both for an event without client data and for data of an unrelated
    // class.
    const auto* data = dynamic_cast<const PropertiedClientData*>(event.GetClientObject());
    return data != nullptr ? data->GetObject() : nullptr;
}
