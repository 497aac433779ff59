#ifndef VEX_EDITOR_SPINCTRLPANEL_H
#define VEX_EDITOR_SPINCTRLPANEL_H

#include <wx/panel.h>

class EditorSpinCtrl;
class wxCheckBox;

// An optional whole number: the check box "Enable" beside the EditorSpinCtrl
// "Spin", loaded from the resource panel "SpinCtrlPanel". A configurable
// invalid value (-1 unless set) stands for "not set", shown by the cleared
// box; the panel keeps that state itself, since the spin control would
// clamp the invalid value into its range. A value outside the range is
// shown as it is (the spin control's range is widened to hold it) and is
// never written back clamped. The user's changes are reported with
// SpinPanelChanged, the new number (or the invalid value) as the event's
// integer; nothing set from code is reported.
class SpinCtrlPanel : public wxPanel
{
public:
    SpinCtrlPanel() = default;
    SpinCtrlPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("SpinCtrlPanel"));

    // False when the resource panel "SpinCtrlPanel" or one of its two
    // children is missing.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("SpinCtrlPanel"));

    // Takes effect with the next SetValue or unticking.
    void SetInvalidValue(int value) { m_invalid = value; }
    int GetInvalidValue() const { return m_invalid; }

    // Shows value without reporting it: the box is ticked and the spin
    // control enabled exactly when value is not the invalid value.
    void SetValue(int value);
    // The number shown, or the invalid value while the box is cleared.
    int GetValue() const;
    bool IsSet() const { return m_set; }

    void SetMin(int minimum);
    void SetMax(int maximum);
    int GetMin() const { return m_min; }
    int GetMax() const { return m_max; }

    EditorSpinCtrl* GetSpinCtrl() const { return m_spin; }

private:
    void OnEnable(wxCommandEvent& event);
    void OnSpin(wxCommandEvent& event);

    // Shows m_value in the spin control, widening the range to hold it.
    void ShowValue();
    void SendChanged(int value);

    wxCheckBox* m_enableBox = nullptr;
    EditorSpinCtrl* m_spin = nullptr;
    int m_invalid = -1;
    int m_min = 0;
    int m_max = 100;
    // The number last set or reported (the invalid value when not set).
    int m_value = -1;
    bool m_set = false;

    wxDECLARE_DYNAMIC_CLASS(SpinCtrlPanel);
    wxDECLARE_EVENT_TABLE();
};

#endif
