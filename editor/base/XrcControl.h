#ifndef VEX_EDITOR_XRCCONTROL_H
#define VEX_EDITOR_XRCCONTROL_H

#include <wx/log.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

// The control named name among parent's descendants when it is of class
// controlClass (or derived from it): null when the resource has no such
// control or one of another class. A required control that is missing is
// logged, so a broken resource file is seen at once instead of as a window
// that quietly does nothing.
inline wxWindow* FindXrcWindow(wxWindow* parent, const char* name, const wxClassInfo* controlClass, bool required = true)
{
    wxWindow* found = parent != nullptr ? parent->FindWindow(wxXmlResource::GetXRCID(name)) : nullptr;
    if (found != nullptr && !found->IsKindOf(controlClass))
        found = nullptr;
    if (found == nullptr && required)
        wxLogError("The resource has no control \"%s\" of class %s.", name, controlClass->GetClassName());
    return found;
}

// FindXrcWindow typed: the control as a T.
template <class T> T* FindXrcControl(wxWindow* parent, const char* name, bool required = true)
{
    return static_cast<T*>(FindXrcWindow(parent, name, wxCLASSINFO(T), required));
}

#endif
