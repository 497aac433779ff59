#ifndef VEX_EDITOR_KITEDITPANEL_H
#define VEX_EDITOR_KITEDITPANEL_H

#include "core/ColourPair.h"
#include "editor/kits/KitClientData.h"

#include <wx/panel.h>

class ColourEditPanel;
class KitImage;

// Edits one kit of a club or nation (the resource panel "KitEditPanel"):
// the kit's picture "KitImage", its three colours "ForegroundColour",
// "BackgroundColour" and "TrimColour" (ColourEditPanels), "ChangeKit",
// which opens the design chooser, and "RemoveKit".
//
// Every change the user makes is stored in the kit (colours in the kit's
// five-bit form), marks the Database changed and is reported with one
// KitChanged carrying the whole kit in the panel's KitClientData; the
// controls then show the kit as stored. "RemoveKit" only reports
// KitRemoved: the owner removes the kit. Without all four of its children
// the panel shows nothing, but its buttons and reports still work.
class KitEditPanel : public wxPanel
{
public:
    KitEditPanel() = default;
    KitEditPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("KitEditPanel"));

    // False when the resource panel "KitEditPanel" is not loaded.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("KitEditPanel"));

    // Shows a copy of kit without reporting it.
    void SetKit(const ColourPair& kit);
    const ColourPair& GetKit() const { return m_kit; }

    // Shows the kit in the picture and the swatches.
    void UpdateControls();

private:
    void OnChangeKit(wxCommandEvent& event);
    void OnRemoveKit(wxCommandEvent& event);
    void OnForegroundColourChanged(wxCommandEvent& event);
    void OnBackgroundColourChanged(wxCommandEvent& event);
    void OnTrimColourChanged(wxCommandEvent& event);

    // The colour a ColourChanged event carries stored by setter; nothing
    // for an event without a ColourClientData.
    void TakeColour(wxCommandEvent& event, void (ColourPair::*setter)(const Colour&));
    // Marks the Database changed, reports the kit and shows it as stored.
    void KitEdited();
    void SendKitChanged();

    ColourPair m_kit;
    KitClientData m_eventData;
    KitImage* m_picture = nullptr;
    ColourEditPanel* m_foregroundPanel = nullptr;
    ColourEditPanel* m_backgroundPanel = nullptr;
    ColourEditPanel* m_trimPanel = nullptr;

    wxDECLARE_DYNAMIC_CLASS(KitEditPanel);
    wxDECLARE_EVENT_TABLE();
};

#endif
