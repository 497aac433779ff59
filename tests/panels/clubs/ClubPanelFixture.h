#ifndef VEX_TESTS_PANELS_CLUBPANELFIXTURE_H
#define VEX_TESTS_PANELS_CLUBPANELFIXTURE_H

#include "panels/PanelTestSupport.h"

#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include <vector>

class Club;

// The club panels' suites: the built database's clubs and the controls of
// a panel by name.
class ClubPanelFixture : public RecordPanelFixture
{
protected:
    // The clubs with a main team and names in the current language, in
    // table order.
    static std::vector<Club*> Clubs();
    template <class T = wxWindow> static T* Find(wxWindow* panel, const char* name)
    {
        return dynamic_cast<T*>(panel->FindWindow(wxXmlResource::GetXRCID(name)));
    }
};

#endif
