#ifndef VEX_CORE_EDITORIDENTITY_H
#define VEX_CORE_EDITORIDENTITY_H

#include <wx/string.h>

// The editor's fixed names, used by the preferences, the database catalogue,
// the description files, the help pages and the main window.

wxString GetMakerName(); // "Corvelle"
wxString GetYearText(); // "2007", the release year
wxString GetConfigApplicationName(); // "CorvelleLtd", the preferences file's application name
wxString GetGameName(); // "Talvane 2008"
wxString GetGameFamilyName(); // "Talvane"
wxString GetApplicationName(); // "Vex 2008 Data Editor"
wxString GetApplicationVersion(); // "8.0.2"
wxString GetGameShortName(); // "Vex"

#endif
