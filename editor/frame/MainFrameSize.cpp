// The main window's first size and place, and what waits for its showing.
#include "editor/frame/MainFrame.h"

#include "editor/base/ScreenRoom.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/frame/SectionPanel.h"

// Room inside the window's frame for the section that needs the most, at
// least the size the window always had and within the display's work
// area, where scrolling shows the rest.
void MainFrame::SetFirstSize()
{
    if (m_sectionPanel == nullptr)
        return;
    const wxSize layouts = RecordPanelCache::Get().GetRoomiestLayoutSize(m_sectionPanel);
    // Beside the section area: the sections tree and the sashes.
    m_firstClientSize = layouts + GetClientSize() - m_sectionPanel->GetSize();
    SetFirstClientSize(m_firstClientSize);
}

void MainFrame::SetFirstClientSize(wxSize client)
{
    // The menu bar and, once the window manager told it, the frame.
    const wxSize around = GetSize() - GetClientSize();
    client.IncTo(wxSize(kSmallestWidth, kSmallestHeight) - around);
    client.DecTo(WorkAreaFor(this).GetSize() - around);
    SetClientSize(client);
}

// The window manager tells the toolkit what its frame takes only once the
// window is on screen. The toolkit then keeps either the whole window's
// size, which squeezes the inside by the frame, or the inside's, which may
// take the window past the work area. So once the frame is known the first
// size is set again, and the window centred, once: any later size is the
// user's (or a maximize's) to keep.
void MainFrame::KeepFirstSize()
{
    if (m_firstClientSize == wxDefaultSize || !IsShown())
        return;
    if (IsMaximized() || IsFullScreen() || IsIconized()) {
        m_firstClientSize = wxDefaultSize;
        return;
    }
    if (!IsWindowFrameKnown(*this))
        return;
    const wxSize client = m_firstClientSize;
    m_firstClientSize = wxDefaultSize;
    SetFirstClientSize(client);
    Centre(wxBOTH);
}

void MainFrame::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown())
        return;
    KeepFirstSize();
    m_shown = true;
    for (std::function<void()>& work : m_afterShown)
        CallAfter(std::move(work));
    m_afterShown.clear();
}

void MainFrame::CallAfterShown(std::function<void()> work)
{
    if (m_shown)
        CallAfter(std::move(work));
    else
        m_afterShown.push_back(std::move(work));
}

void MainFrame::OnSize(wxSizeEvent& event)
{
    event.Skip();
    KeepFirstSize();
}
