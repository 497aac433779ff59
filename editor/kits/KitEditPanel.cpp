/*
 * Edits one kit, held in m_kit, through a design chooser and three colour panels. A button or
 * ColourChanged event leads to a handler that alters m_kit only if the stored value would differ,
 * then calls KitEdited, which sends KitChanged with a copy of the kit and redraws the controls.
 * SetKit redraws without an event. The colour panels do not report colours set by code, so the
 * redraw cannot start another round.
 */
#include "editor/kits/KitEditPanel.h"

#include "database/Database.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/CompositePanel.h"
#include "editor/kits/ColourClientData.h"
#include "editor/kits/ColourConversion.h"
#include "editor/kits/ColourEditPanel.h"
#include "editor/kits/KitImage.h"
#include "editor/kits/SelectKitDialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(KitEditPanel, wxPanel);

namespace {
bool SameKit(const ColourPair& a, const ColourPair& b)
{
    // Compares colours as packed values, the form in which the kit stores them.
    return a.GetForeground().GetValue() == b.GetForeground().GetValue()
        && a.GetBackground().GetValue() == b.GetBackground().GetValue()
        && a.GetTrim().GetValue() == b.GetTrim().GetValue() && a.GetKitDesign() == b.GetKitDesign();
}
}

wxBEGIN_EVENT_TABLE(KitEditPanel, wxPanel)
    EVT_BUTTON(XRCID("ChangeKit"), KitEditPanel::OnChangeKit)
    EVT_BUTTON(XRCID("RemoveKit"), KitEditPanel::OnRemoveKit)
    EVT_COMMAND(XRCID("ForegroundColour"), ColourChanged, KitEditPanel::OnForegroundColourChanged)
    EVT_COMMAND(XRCID("BackgroundColour"), ColourChanged, KitEditPanel::OnBackgroundColourChanged)
    EVT_COMMAND(XRCID("TrimColour"), ColourChanged, KitEditPanel::OnTrimColourChanged)
wxEND_EVENT_TABLE()

KitEditPanel::KitEditPanel(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool KitEditPanel::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!LoadCompositePanel(*this, parent, wxS("KitEditPanel"), id, pos, size, style, name))
        return false;
    m_picture = FindResourceChild<KitImage>(*this, "KitImage");
    m_foregroundPanel = FindResourceChild<ColourEditPanel>(*this, "ForegroundColour");
    m_backgroundPanel = FindResourceChild<ColourEditPanel>(*this, "BackgroundColour");
    m_trimPanel = FindResourceChild<ColourEditPanel>(*this, "TrimColour");
    // Brings the newly found controls into line with m_kit at once.
    UpdateControls();
    return true;
}

void KitEditPanel::SetKit(const ColourPair& kit)
{
    m_kit = kit;
    UpdateControls();
}

void KitEditPanel::UpdateControls()
{
    // All four controls are needed; if one is missing, none is updated, so the picture and the
    // swatches cannot disagree.
    if (m_picture == nullptr || m_foregroundPanel == nullptr || m_backgroundPanel == nullptr
        || m_trimPanel == nullptr)
        return;
    const wxColour foreground = vex::ToWxColour(m_kit.GetForeground());
    const wxColour background = vex::ToWxColour(m_kit.GetBackground());
    const wxColour trim = vex::ToWxColour(m_kit.GetTrim());
    m_picture->SetKitDesign(static_cast<uint8_t>(m_kit.GetKitDesign()));
    m_picture->SetForeground(foreground);
    m_picture->SetBackground(background);
    m_picture->SetTrim(trim);
    m_foregroundPanel->SetColour(foreground);
    m_backgroundPanel->SetColour(background);
    m_trimPanel->SetColour(trim);
}

void KitEditPanel::OnChangeKit(wxCommandEvent&)
{
    SelectKitDialog dialog(this, static_cast<uint8_t>(m_kit.GetKitDesign()),
        vex::ToWxColour(m_kit.GetBackground()), vex::ToWxColour(m_kit.GetForeground()),
        vex::ToWxColour(m_kit.GetTrim()));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Confirming the design the chooser opened on is no change, nor is
    // design 1 for a kit of design 0, which shows as 1.
    const int8_t chosen = dialog.GetSelectedKit();
    if (chosen == m_kit.GetKitDesign() || chosen == static_cast<int8_t>(dialog.GetOpeningDesign()))
        return;
    m_kit.SetKitDesign(chosen);
    KitEdited();
}

void KitEditPanel::OnRemoveKit(wxCommandEvent&)
{
    // Only announces the request: m_kit stays as it is, and acting on it is left to the handler of
    // KitRemoved.
    SendControlEvent(this, KitRemoved);
}

void KitEditPanel::OnForegroundColourChanged(wxCommandEvent& event)
{
    // The three colour panels send the same event type; the control's id in the event table leads
    // to the right handler, which names the setter to apply.
    TakeColour(event, &ColourPair::SetForeground);
}

void KitEditPanel::OnBackgroundColourChanged(wxCommandEvent& event)
{
    TakeColour(event, &ColourPair::SetBackground);
}

void KitEditPanel::OnTrimColourChanged(wxCommandEvent& event)
{
    TakeColour(event, &ColourPair::SetTrim);
}

void KitEditPanel::TakeColour(wxCommandEvent& event, void (ColourPair::*setter)(const Colour&))
{
    // Gives null when the event has no client object or one of another type.
    const auto* data = dynamic_cast<ColourClientData*>(event.GetClientObject());
    if (data == nullptr)
        return;
    // A colour stored as the kit already holds it changes nothing.
    ColourPair edited = m_kit;
    (edited.*setter)(vex::ToColour(data->GetColour()));
    // Compared after packing, which keeps five bits a channel: red 203 and red 200 both become 25,
    // so choosing 203 for a kit that holds 200 ends here, with no event.
    if (SameKit(edited, m_kit))
        return;
    m_kit = edited;
    KitEdited();
}

void KitEditPanel::KitEdited()
{
    // m_kit must hold the edit before this is called, since the event and the redraw both read it.
    // The redraw also shows the colour as stored: a chosen 255 packs to 31 and comes back as 248.
    Database::GetForChange();
    SendKitChanged();
    UpdateControls();
}

void KitEditPanel::SendKitChanged()
{
    // The event carries a pointer to this member, which the next edit overwrites, so a listener
    // should copy the kit it wants to keep.
    m_eventData.SetKit(m_kit);
    SendControlEvent(this, KitChanged, 0, &m_eventData);
}
