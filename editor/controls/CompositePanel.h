#ifndef VEX_EDITOR_COMPOSITEPANEL_H
#define VEX_EDITOR_COMPOSITEPANEL_H

#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

// Helpers of the controls that load their inner layout from a resource
// panel named after their class and find their children by resource name.

// Loads the resource panel named resource into panel as a child of parent,
// then gives it id (a new one for wxID_ANY), moves it to pos and sizes it to size (only the parts
// given, -1 keeping the resource's) and sets style and name. False when no
// such resource panel is loaded.
bool LoadCompositePanel(wxPanel& panel, wxWindow* parent, const wxString& resource, wxWindowID id,
    const wxPoint& pos, const wxSize& size, long style, const wxString& name);

// The descendant of parent with the resource name's id when it is a T;
// null otherwise, so a layout with a wrong class fails the lookup instead
// of being used as the class the code expects. Parent itself is not
// looked at: its owner's resource may give it the same name (a DatePanel
// named "Date", the name of its picker).
template <typename T> T* FindResourceChild(const wxWindow& parent, const char* name)
{
    const int id = wxXmlResource::GetXRCID(name);
    for (wxWindow* child : parent.GetChildren())
        if (wxWindow* found = child->FindWindow(id))
            return dynamic_cast<T*>(found);
    return nullptr;
}

// The style names every composite control's resource node may use:
// "wxTAB_TRAVERSAL", "wxWS_EX_VALIDATE_RECURSIVELY", then the common
// window styles.
void AddCompositeStyles(wxXmlResourceHandler& handler);

#endif
