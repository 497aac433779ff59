/*
 * Shows one colour and lets the user replace it through the colour dialog. SetColour and the
 * dialog both store into m_colour and repaint the swatch, but only the dialog's path sends an
 * event, so an owner can set the colour from its own handler without a loop.
 */
#include "editor/kits/ColourEditPanel.h"

#include "editor/base/EditorEvents.h"
#include "editor/controls/CompositePanel.h"

#include <wx/colordlg.h>
#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(ColourEditPanel, wxPanel);

wxBEGIN_EVENT_TABLE(ColourEditPanel, wxPanel)
    EVT_BUTTON(XRCID("ChangeColour"), ColourEditPanel::OnChangeColour)
wxEND_EVENT_TABLE()

ColourEditPanel::ColourEditPanel(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool ColourEditPanel::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!LoadCompositePanel(*this, parent, wxS("ColourEditPanel"), id, pos, size, style, name))
        return false;
    m_swatch = FindResourceChild<wxWindow>(*this, "ColourPanel");
    // Shows a colour given to SetColour before the panel was created.
    UpdateSwatch();
    return true;
}

void ColourEditPanel::SetColour(const wxColour& colour)
{
    m_colour = colour;
    UpdateSwatch();
}

void ColourEditPanel::UpdateSwatch()
{
    if (m_swatch == nullptr)
        return;
    m_swatch->SetBackgroundColour(m_colour);
    m_swatch->Refresh();
}

void ColourEditPanel::OnChangeColour(wxCommandEvent&)
{
    wxColourData data;
    data.SetColour(m_colour);
    wxColourDialog dialog(this, &data);
    // The toolkit's own chooser puts itself in the middle of the window it
    // is opened over when it appears.
    dialog.SetTitle(_("Select Colour"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Read from the dialog, which keeps its own copy; the local data only supplies the starting
    // colour.
    m_colour = dialog.GetColourData().GetColour();
    UpdateSwatch();
    // Confirming the same colour is reported too; KitEditPanel filters out such non-changes.
    m_eventData.SetColour(m_colour);
    SendControlEvent(this, ColourChanged, 0, &m_eventData);
}
