/*
 * Connects a PropertiedListCtrl found by name to the caller's handlers and fills it from an array.
 * Attach comes first, since it stores the handlers that the events are passed to; without a
 * control, Fill and Empty do nothing.
 */
#include "panels/binding/PropertiedEntryList.h"

#include "core/PropertiedArray.h"
#include "editor/base/EditorEvents.h"
#include "editor/base/XrcControl.h"

#include <utility>

bool PropertiedEntryList::Attach(wxWindow* owner, const char* name, Handlers handlers)
{
    m_handlers = std::move(handlers);
    m_list = FindXrcControl<PropertiedListCtrl>(owner, name);
    auto onSelected = [this](wxCommandEvent& event) { m_handlers.selected(GetPropertiedFromEvent(event)); };
    auto onDeleteKey = [this](wxCommandEvent&) { m_handlers.deleteKey(); };
    auto onActivated = [this](wxCommandEvent&) { m_handlers.activated(); };
    auto onDropped = [this](wxCommandEvent& event) {
        // A drop that names no object is ignored, whereas a selection is passed on even when its
        // object is null.
        if (Propertied* object = GetPropertiedFromEvent(event))
            m_handlers.dropped(object, event.GetInt());
    };
    const int id = wxXmlResource::GetXRCID(name);
    owner->Bind(PropertiedListSelected, onSelected, id);
    owner->Bind(PropertiedListDelete, onDeleteKey, id);
    owner->Bind(PropertiedListActivated, onActivated, id);
    owner->Bind(PropertiedObjectDropped, onDropped, id);
    return m_list != nullptr;
}

void PropertiedEntryList::Fill(const PropertiedArray& entries, Propertied* current)
{
    if (m_list == nullptr)
        return;
    m_list->SetObjects(entries);
    // Selecting comes after SetObjects, so that current is looked for among the new entries.
    m_list->SelectObject(current);
}

void PropertiedEntryList::Empty()
{
    if (m_list != nullptr)
        m_list->SetObjects(PropertiedArray());
}
