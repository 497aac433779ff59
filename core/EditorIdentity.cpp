/*
 * Returns fixed names, each built afresh as a wxString; the year and the version are formatted
 * from numbers, and no text here goes through the translation catalogue.
 */
#include "core/EditorIdentity.h"

wxString GetMakerName()
{
    return wxS("Corvelle");
}

wxString GetYearText()
{
    return wxString::Format(wxS("%d"), 2007);
}

wxString GetConfigApplicationName()
{
    return wxS("CorvelleLtd");
}

wxString GetGameName()
{
    return wxS("Talvane 2008");
}

wxString GetGameFamilyName()
{
    return wxS("Talvane");
}

wxString GetApplicationName()
{
    return wxS("Vex 2008 Data Editor");
}

wxString GetApplicationVersion()
{
    return wxString::Format(wxS("%d.%d.%d"), 8, 0, 2);
}

wxString GetGameShortName()
{
    return wxS("Vex");
}
