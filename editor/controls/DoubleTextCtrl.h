#ifndef VEX_EDITOR_DOUBLETEXTCTRL_H
#define VEX_EDITOR_DOUBLETEXTCTRL_H

#include <wx/textctrl.h>

// A text control holding a decimal value inside a range, shown with five
// decimals (editor/controls/DecimalText.h). Every typed or stepped change of the
// value is reported at once with DoubleTextChanged (the text as the event's
// string): a number inside the range becomes the value, one outside it is
// replaced by the nearest limit, and text that is no number (including
// "nan" and "inf") gives way to the last value. The start of a number
// typed ("-", "." or "-.") stays while the control has the focus and gives
// way to the last value when it loses it. Emptying the text makes the
// value 0. Only digits, "-" and "." can be typed; Up and Down, and the
// mouse wheel, step the value by 1. A value set from code is not reported.
// Resources create it as a wxTextCtrl with the subclass "DoubleTextCtrl".
class DoubleTextCtrl : public wxTextCtrl
{
public:
    DoubleTextCtrl() = default;
    DoubleTextCtrl(wxWindow* parent, wxWindowID id, double minimum, double maximum,
        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
        const wxValidator& validator = wxDefaultValidator, const wxString& name = wxS("text"));

    double GetDoubleValue() const { return m_value; }
    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }

    // The minimum below it, else the smaller of x and the maximum.
    double Clamp(double x) const;

    // Shows value as it is, even outside the range; reports nothing.
    void SetValue(double value);
    // Text from code takes the same road as typed text, but is not reported.
    void SetValue(const wxString& text) override;
    void ChangeValue(const wxString& text) override;
    // Stores the range and takes the value into it; reports nothing.
    void SetRange(double minimum, double maximum);

    // One step up or down, as the arrow keys and the spin button do: the
    // change is reported.
    void Increment();
    void Decrement();

private:
    void OnChar(wxKeyEvent& event);
    void OnTextUpdated(wxCommandEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    // Takes text as the typed text of the control would be taken.
    void AcceptText(const wxString& text);
    // value becomes the value and is shown; reported when it changed.
    void SetUserValue(double value);
    void ShowValue();
    void SendChanged();

    double m_min = 0.0;
    double m_max = 100.0;
    double m_value = 0.0;
    bool m_fromCode = false;

    wxDECLARE_DYNAMIC_CLASS(DoubleTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif
