#ifndef VEX_EDITOR_COLOUREDITPANEL_H
#define VEX_EDITOR_COLOUREDITPANEL_H

#include "editor/kits/ColourClientData.h"

#include <wx/colour.h>
#include <wx/panel.h>

// One colour shown as a swatch (the resource panel "ColourEditPanel": the
// swatch "ColourPanel" and the button "ChangeColour"). The button opens
// the colour dialog; a colour chosen there is reported with ColourChanged,
// carrying the panel's ColourClientData. Without its swatch the panel
// still works, showing nothing.
class ColourEditPanel : public wxPanel
{
public:
    ColourEditPanel() = default;
    ColourEditPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("ColourEditPanel"));

    // False when the resource panel "ColourEditPanel" is not loaded.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("ColourEditPanel"));

    // Shows colour without reporting it.
    void SetColour(const wxColour& colour);
    const wxColour& GetColour() const { return m_colour; }

private:
    void OnChangeColour(wxCommandEvent& event);
    void UpdateSwatch();

    wxColour m_colour;
    ColourClientData m_eventData;
    wxWindow* m_swatch = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ColourEditPanel);
    wxDECLARE_EVENT_TABLE();
};

#endif
