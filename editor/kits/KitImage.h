#ifndef VEX_EDITOR_KITIMAGE_H
#define VEX_EDITOR_KITIMAGE_H

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/panel.h>

#include <cstdint>

// Paints one kit: the picture of its design in its three colours, at the
// panel's top left. The picture is made when a paint needs it after a
// change, so several changes in a row cost one file read, and a design
// without a picture is not looked for again until the next change.
class KitImage : public wxPanel
{
public:
    KitImage() = default;
    KitImage(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxS("KitImage"));

    // Each setter drops the picture and repaints, even for the same value.
    void SetKitDesign(uint8_t design);
    void SetForeground(const wxColour& colour);
    void SetBackground(const wxColour& colour);
    void SetTrim(const wxColour& colour);

    uint8_t GetKitDesign() const { return m_kitDesign; }
    const wxColour& GetForeground() const { return m_foreground; }
    const wxColour& GetBackground() const { return m_background; }
    const wxColour& GetTrim() const { return m_trim; }

    // Drops the picture and asks for a repaint.
    void Invalidate();
    // Makes the picture again when it was dropped.
    void UpdateBitmap();
    // The picture last made (empty before the first paint).
    const wxBitmap& GetBitmap() const { return m_bitmap; }

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_bitmap;
    bool m_valid = false;
    uint8_t m_kitDesign = 0;
    wxColour m_foreground;
    wxColour m_background;
    wxColour m_trim;

    wxDECLARE_DYNAMIC_CLASS(KitImage);
    wxDECLARE_EVENT_TABLE();
};

#endif
