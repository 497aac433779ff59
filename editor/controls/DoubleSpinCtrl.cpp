/*
 * Joins a decimal text control and a spin button into one control. Button steps go to the text
 * control, whose DoubleTextChanged event comes back to OnTextChanged and leaves as
 * DoubleSpinChanged. The flag m_setting marks changes made from code, so that they are not
 * reported. Without a text control the getters give 0 and the setters do nothing.
 */
#include "editor/controls/DoubleSpinCtrl.h"

#include "editor/base/EditorEvents.h"
#include "editor/controls/CompositePanel.h"
#include "editor/controls/DoubleTextCtrl.h"

#include <wx/spinbutt.h>

wxIMPLEMENT_DYNAMIC_CLASS(DoubleSpinCtrl, wxPanel);

wxBEGIN_EVENT_TABLE(DoubleSpinCtrl, wxPanel)
    EVT_SPIN_UP(XRCID("SpinButton"), DoubleSpinCtrl::OnSpinUp)
    EVT_SPIN_DOWN(XRCID("SpinButton"), DoubleSpinCtrl::OnSpinDown)
    EVT_COMMAND(XRCID("TextCtrl"), DoubleTextChanged, DoubleSpinCtrl::OnTextChanged)
wxEND_EVENT_TABLE()

DoubleSpinCtrl::DoubleSpinCtrl(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool DoubleSpinCtrl::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!LoadCompositePanel(*this, parent, wxS("DoubleSpinCtrl"), id, pos, size, style, name))
        return false;
    m_text = FindResourceChild<DoubleTextCtrl>(*this, "TextCtrl");
    if (m_text == nullptr)
        return false;
    // Writes the control's own value back through SetValue, so a text change this causes during
    // creation goes unreported.
    SetValue(GetValue());
    return true;
}

double DoubleSpinCtrl::GetValue() const
{
    return m_text != nullptr ? m_text->GetDoubleValue() : 0.0;
}

void DoubleSpinCtrl::SetValue(double value)
{
    if (m_text == nullptr)
        return;
    // The flag silences only events handled while the call below runs, so it is raised just before
    // and lowered straight after.
    m_setting = true;
    m_text->SetValue(value);
    m_setting = false;
}

void DoubleSpinCtrl::SetRange(double minimum, double maximum)
{
    if (m_text == nullptr)
        return;
    // A new range may alter the text too, and that is not the user's change either.
    m_setting = true;
    m_text->SetRange(minimum, maximum);
    m_setting = false;
}

double DoubleSpinCtrl::GetMin() const
{
    return m_text != nullptr ? m_text->GetMin() : 0.0;
}

double DoubleSpinCtrl::GetMax() const
{
    return m_text != nullptr ? m_text->GetMax() : 0.0;
}

// The button's own position is put back after each step, so it never
// reaches an end of its range and keeps sending steps however often it is
// pressed.
void DoubleSpinCtrl::OnSpinUp(wxSpinEvent& event)
{
    // m_setting stays down here, so a text change caused by the step is reported as the user's.
    if (m_text != nullptr)
        m_text->Increment();
    event.Veto();
}

void DoubleSpinCtrl::OnSpinDown(wxSpinEvent& event)
{
    if (m_text != nullptr)
        m_text->Decrement();
    event.Veto();
}

void DoubleSpinCtrl::OnTextChanged(wxCommandEvent& event)
{
    // The inner event is not skipped, so parents receive DoubleSpinChanged in its place.
    if (!m_setting)
        SendControlEvent(this, DoubleSpinChanged, event.GetString());
}
