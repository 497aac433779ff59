#ifndef VEX_EDITOR_MAINFRAME_H
#define VEX_EDITOR_MAINFRAME_H

#include <wx/frame.h>

// The editor's only top-level window, built from the XRC frame "MainFrame".
class MainFrame : public wxFrame
{
public:
    MainFrame();
};

#endif
