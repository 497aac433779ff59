/*
 * Each setter stores its value and clears m_valid through Invalidate, which only queues a repaint.
 * OnPaint then has UpdateBitmap refill m_bitmap if it is stale, and draws it.
 */
#include "editor/kits/KitImage.h"

#include "editor/kits/KitPicture.h"

#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(KitImage, wxPanel);

wxBEGIN_EVENT_TABLE(KitImage, wxPanel)
    EVT_PAINT(KitImage::OnPaint)
wxEND_EVENT_TABLE()

KitImage::KitImage(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
}

void KitImage::SetKitDesign(uint8_t design)
{
    m_kitDesign = design;
    Invalidate();
}

void KitImage::SetForeground(const wxColour& colour)
{
    m_foreground = colour;
    Invalidate();
}

void KitImage::SetBackground(const wxColour& colour)
{
    m_background = colour;
    Invalidate();
}

void KitImage::SetTrim(const wxColour& colour)
{
    m_trim = colour;
    Invalidate();
}

void KitImage::Invalidate()
{
    m_valid = false;
    Refresh(true);
}

void KitImage::UpdateBitmap()
{
    if (m_valid)
        return;
    // Background goes before foreground here; all three are wxColour, so a swap would still
    // compile.
    LoadKitPicture(m_bitmap, m_kitDesign, m_background, m_foreground, m_trim);
    m_valid = true;
}

void KitImage::OnPaint(wxPaintEvent&)
{
    // A paint handler must create this object, even with nothing to draw, or Windows keeps sending
    // paint events.
    wxPaintDC dc(this);
    UpdateBitmap();
    dc.DrawBitmap(m_bitmap, 0, 0, true);
}
