#ifndef VEX_EDITOR_SELECTKITDIALOG_H
#define VEX_EDITOR_SELECTKITDIALOG_H

#include <wx/colour.h>
#include <wx/dialog.h>

#include <cstdint>

class wxImageList;
class wxListCtrl;
class wxListEvent;

// The kit-design chooser (the resource dialog "SelectKitDialog"): every
// design, 1 to 33, drawn in one kit's colours in the icon list "KitList",
// the kit's own design selected (design 0 shown as 1). Activating a design
// confirms it, as wxID_OK does.
class SelectKitDialog : public wxDialog
{
public:
    SelectKitDialog(wxWindow* parent, uint8_t kitDesign, const wxColour& background,
        const wxColour& foreground, const wxColour& trim);
    ~SelectKitDialog() override;

    SelectKitDialog(const SelectKitDialog&) = delete;
    SelectKitDialog& operator=(const SelectKitDialog&) = delete;

    // The design of the first selected row; 0 when none is selected.
    int8_t GetSelectedKit() const;
    // The design selected when the chooser opened: the kit's own, 1 for 0.
    uint8_t GetOpeningDesign() const { return m_kitDesign; }

private:
    void FillKitList();
    void OnKitActivated(wxListEvent& event);

    wxListCtrl* m_kitList = nullptr;
    wxImageList* m_images = nullptr;
    uint8_t m_kitDesign;
    wxColour m_foreground;
    wxColour m_background;
    wxColour m_trim;

    wxDECLARE_EVENT_TABLE();
};

#endif
