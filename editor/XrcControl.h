#ifndef VEX_EDITOR_XRCCONTROL_H
#define VEX_EDITOR_XRCCONTROL_H

#include <wx/log.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

// The control named name among parent's descendants, as a T: null when the
// resource has no such control or one of another class. A required control
// that is missing is logged, so a broken resource file is seen at once
// instead of as a window that quietly does nothing.
template <class T> T* FindXrcControl(wxWindow* parent, const char* name, bool required = true)
{
    wxWindow* found = parent != nullptr ? parent->FindWindow(wxXmlResource::GetXRCID(name)) : nullptr;
    T* control = wxDynamicCast(found, T);
    if (control == nullptr && required)
        wxLogError("The resource has no control \"%s\" of class %s.", name, wxCLASSINFO(T)->GetClassName());
    return control;
}

#endif
