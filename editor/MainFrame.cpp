/*
 * Builds the main window from its XRC frame, or a bare titled one when that cannot be loaded.
 */
#include "editor/MainFrame.h"

#include "editor/EditorIdentity.h"

#include <wx/xrc/xmlres.h>

MainFrame::MainFrame()
{
    if (!wxXmlResource::Get()->LoadFrame(this, nullptr, wxS("MainFrame")))
        Create(nullptr, wxID_ANY, GetApplicationName());
    SetSize(900, 650);
    Centre(wxBOTH);
}
