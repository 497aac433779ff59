#ifndef VEX_EDITOR_KEPTPANESPLITTER_H
#define VEX_EDITOR_KEPTPANESPLITTER_H

#include <wx/splitter.h>

// A splitter whose second pane keeps its length as the splitter grows or
// shrinks: the first pane takes the difference. The length kept is the one
// the second pane has when KeepSecondPane is called, then whatever the user
// drags the sash to. A splitter too small for both panes squeezes them for
// as long as it lasts and gives the second pane its length back as it
// grows again, so no order of size events (the toolkit shows a window at a
// few pixels before its real size under some window managers) loses the
// share. Made from XRC as the subclass of a wxSplitterWindow.
class KeptPaneSplitter : public wxSplitterWindow
{
public:
    KeptPaneSplitter() = default;

    // From now on the second pane keeps the length it has.
    void KeepSecondPane();
    // The length kept; 0 until KeepSecondPane.
    int GetKeptLength() const { return m_kept; }

private:
    // The splitter's length along its split.
    int SplitLength() const;
    // The sash's place that gives the second pane its kept length, as far
    // as the panes' least sizes allow.
    void PlaceSash();

    void OnSize(wxSizeEvent& event);
    void OnSashMoved(wxSplitterEvent& event);

    int m_kept = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(KeptPaneSplitter);
    wxDECLARE_EVENT_TABLE();
};

#endif
