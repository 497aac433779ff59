#include "editor/frame/KeptPaneSplitter.h"

#include <climits>

wxIMPLEMENT_DYNAMIC_CLASS(KeptPaneSplitter, wxSplitterWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(KeptPaneSplitter, wxSplitterWindow)
    EVT_SIZE(KeptPaneSplitter::OnSize)
    EVT_SPLITTER_SASH_POS_CHANGED(wxID_ANY, KeptPaneSplitter::OnSashMoved)
wxEND_EVENT_TABLE()
// clang-format on

void KeptPaneSplitter::KeepSecondPane()
{
    if (!IsSplit())
        return;
    m_kept = SplitLength() - GetSashPosition();
}

int KeptPaneSplitter::SplitLength() const
{
    const wxSize size = GetClientSize();
    return GetSplitMode() == wxSPLIT_VERTICAL ? size.x : size.y;
}

void KeptPaneSplitter::PlaceSash()
{
    // A place asked for before the splitter had its size is no longer
    // wanted: the kept length decides.
    m_requestedSashPosition = INT_MAX;
    DoSetSashPosition(AdjustSashPosition(SplitLength() - m_kept));
}

// The toolkit's own handling moves the sash by the change of size times
// the gravity and clamps it to the panes' least sizes, which forgets the
// share for good once the splitter was small for a moment.
void KeptPaneSplitter::OnSize(wxSizeEvent& event)
{
    if (m_kept <= 0 || !IsSplit()) {
        wxSplitterWindow::OnSize(event);
        return;
    }
    m_lastSize = event.GetSize();
    PlaceSash();
    SizeWindows();
}

// Sent when the user has dragged the sash: the second pane keeps the length
// the user gave it.
void KeptPaneSplitter::OnSashMoved(wxSplitterEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == this && m_kept > 0)
        m_kept = SplitLength() - event.GetSashPosition();
}
