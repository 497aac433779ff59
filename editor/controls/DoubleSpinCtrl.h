#ifndef VEX_EDITOR_DOUBLESPINCTRL_H
#define VEX_EDITOR_DOUBLESPINCTRL_H

#include <wx/panel.h>

class DoubleTextCtrl;
class wxSpinEvent;

// A decimal value in a range: the DoubleTextCtrl "TextCtrl" beside the spin
// button "SpinButton", loaded from the resource panel "DoubleSpinCtrl". The
// button steps the value by 1. Every change the user makes is reported at
// once with DoubleSpinChanged (the text as the event's string); receivers
// read the number with GetValue. A value set from code is not reported.
class DoubleSpinCtrl : public wxPanel
{
public:
    DoubleSpinCtrl() = default;
    DoubleSpinCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("DoubleSpinCtrl"));

    // False when the resource panel "DoubleSpinCtrl" or its "TextCtrl" is
    // missing.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("DoubleSpinCtrl"));

    // 0 without a text control.
    double GetValue() const;
    void SetValue(double value);
    void SetRange(double minimum, double maximum);
    double GetMin() const;
    double GetMax() const;

    DoubleTextCtrl* GetTextCtrl() const { return m_text; }

private:
    void OnSpinUp(wxSpinEvent& event);
    void OnSpinDown(wxSpinEvent& event);
    void OnTextChanged(wxCommandEvent& event);

    DoubleTextCtrl* m_text = nullptr;
    bool m_setting = false;

    wxDECLARE_DYNAMIC_CLASS(DoubleSpinCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif
