#ifndef VEX_EDITOR_SECTIONPANEL_H
#define VEX_EDITOR_SECTIONPANEL_H

#include <wx/scrolwin.h>

class DatabaseRecord;
class DatabaseRecordPanel;
class wxBoxSizer;

// The main window's section area: shows one record panel at a time. The
// panels are its children (the panel cache builds them with it as parent);
// one that gives way is hidden, not destroyed. A panel fills the area and
// is never squeezed below the size its layout needs: in a window smaller
// than the panel, the area scrolls to bring every control into view, and
// it scrolls by itself to show the control the keyboard moves to.
class SectionPanel : public wxScrolledWindow
{
public:
    SectionPanel() = default;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
        const wxString& name = wxPanelNameStr);

    // Shows panel in place of the current one; null empties the area. The
    // panel already shown stays, laid out again for the record it now shows.
    void SetPanel(DatabaseRecordPanel* panel);
    void RemoveCurrentPanel();
    void AddPanel(DatabaseRecordPanel* panel);

    DatabaseRecordPanel* GetCurrentPanel() const { return m_current; }
    // The current panel's record; null without a panel.
    DatabaseRecord* GetCurrentRecord() const;
    void FocusCurrentPanel();

    // Scrolling moves the panel shown and only it: the toolkit's own
    // scrolling moves every child, the hidden panels kept for later too,
    // and the toolkit complains of each hidden one it is asked to place.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

    // Scrolls as little as shows window, a control of the panel shown,
    // whole (from its top left corner when larger than the area); where
    // they fit, the control the layout places that window is a part of (a
    // list of rows, an optional date) whole too, with the label the layout
    // puts before it; and with that, the outermost window around it that
    // fits (the rest of its row, its group box). A list of the panel's own
    // that scrolls (rows of injuries) scrolls to it first. Nothing for a
    // window of no panel shown.
    void ScrollIntoView(const wxWindow* window);

private:
    void OnChildFocus(wxChildFocusEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    // Sizes the scrolled area to the current panel's layout and lays the
    // panel out again.
    void FitCurrentPanel();

    wxBoxSizer* m_sizer = nullptr;
    DatabaseRecordPanel* m_current = nullptr;
    // The window that had the keyboard when last looked at; compared only.
    const wxWindow* m_focused = nullptr;
    // The wheel's turn not yet scrolled (a fine wheel's steps add up).
    int m_wheelRotation = 0;

    wxDECLARE_DYNAMIC_CLASS(SectionPanel);
    wxDECLARE_EVENT_TABLE();
};

#endif
