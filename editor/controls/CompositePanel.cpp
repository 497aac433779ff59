#include "editor/controls/CompositePanel.h"

bool LoadCompositePanel(wxPanel& panel, wxWindow* parent, const wxString& resource, wxWindowID id,
    const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!wxXmlResource::Get()->LoadPanel(&panel, parent, resource))
        return false;
    // The resource gave the panel its own name's id, which every control
    // of the class would share; one asked for without an id gets a new one.
    panel.SetId(id == wxID_ANY ? wxWindow::NewControlId() : id);
    panel.SetSize(pos.x, pos.y, -1, -1, wxSIZE_USE_EXISTING);
    panel.SetSize(-1, -1, size.x, size.y, wxSIZE_USE_EXISTING);
    panel.SetWindowStyle(style);
    panel.SetName(name);
    return true;
}

void AddCompositeStyles(wxXmlResourceHandler& handler)
{
    handler.AddStyle(wxS("wxTAB_TRAVERSAL"), wxTAB_TRAVERSAL);
    handler.AddStyle(wxS("wxWS_EX_VALIDATE_RECURSIVELY"), wxWS_EX_VALIDATE_RECURSIVELY);
    handler.AddWindowStyles();
}
