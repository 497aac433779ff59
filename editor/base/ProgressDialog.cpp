#include "editor/base/ProgressDialog.h"

#include "editor/base/DialogPlacement.h"
#include "editor/base/XrcControl.h"

#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

namespace {
constexpr uint32_t kPercentSteps = 20;

// Handles the display's pending events that draw, lay out and map windows;
// the user's input waits in the queue.
void HandleDisplayEvents()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop != nullptr) {
        loop->YieldFor(wxEVT_CATEGORY_UI);
        return;
    }
    wxGUIEventLoop outside;
    outside.YieldFor(wxEVT_CATEGORY_UI);
}

// While the job runs, a request to close a window (the toolkit counts it
// among the display's events) and a timer's event are put back in their
// handler's queue, handled once the main loop runs again.
class DeferredEvents : public wxEventFilter
{
public:
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_CLOSE_WINDOW && type != wxEVT_TIMER)
            return Event_Skip;
        auto* handler = dynamic_cast<wxEvtHandler*>(event.GetEventObject());
        if (auto* window = dynamic_cast<wxWindow*>(handler))
            handler = window->GetEventHandler();
        if (handler == nullptr)
            return Event_Skip;
        handler->QueueEvent(event.Clone());
        return Event_Processed;
    }
};
}

ProgressDialog::ProgressDialog(wxWindow* parent)
{
    if (!wxXmlResource::Get()->LoadDialog(this, parent, wxS("ProgressDialog"))) {
        // Still a window the caller can show and hide; it reports nothing.
        Create(parent, wxID_ANY, wxString());
        return;
    }
    m_message = FindXrcControl<wxStaticText>(this, "ProgressMessage");
    m_partGauge = FindXrcControl<wxGauge>(this, "PartProgress");
    m_fullGauge = FindXrcControl<wxGauge>(this, "FullProgress");
    CentreOnOwnerWindow(*this);
    Bind(wxEVT_PAINT, &ProgressDialog::OnPaint, this);
}

ProgressDialog::~ProgressDialog()
{
    if (m_deferrer)
        wxEvtHandler::RemoveFilter(m_deferrer.get());
}

bool ProgressDialog::Show(bool show)
{
    const bool changed = wxDialog::Show(show);
    if (show && !m_deferrer) {
        m_deferrer = std::make_unique<DeferredEvents>();
        wxEvtHandler::AddFilter(m_deferrer.get());
    } else if (!show && m_deferrer) {
        wxEvtHandler::RemoveFilter(m_deferrer.get());
        m_deferrer.reset();
    }
    if (show && changed)
        WaitUntilDrawn();
    return changed;
}

// The display maps a window shown only after a round trip, and draws it
// only then: until the first paint the dialog is an empty frame, and the
// window that was closed just before still shows where the display has
// not drawn anything else.
void ProgressDialog::WaitUntilDrawn()
{
    m_painted = false;
    const Clock::time_point limit = Clock::now() + kFirstDrawLimit;
    HandleDisplayEvents();
    while (!m_painted && Clock::now() < limit) {
        wxMilliSleep(1);
        HandleDisplayEvents();
    }
}

void ProgressDialog::OnPaint(wxPaintEvent& event)
{
    m_painted = true;
    event.Skip();
}

void ProgressDialog::ShowFullProgress(bool show)
{
    if (m_fullGauge == nullptr)
        return;
    m_fullGauge->Show(show);
    // Alone, the part gauge keeps the margin below it the overall one had.
    wxSizerItem* part = m_partGauge != nullptr ? GetSizer()->GetItem(m_partGauge) : nullptr;
    if (part != nullptr)
        part->SetFlag(show ? part->GetFlag() & ~wxBOTTOM : part->GetFlag() | wxBOTTOM);
    GetSizer()->Fit(this);
}

// A new message is drawn at once unless the dialog was drawn just before:
// the first one a job sets shows as soon as the job starts.
void ProgressDialog::SetMessage(const wxString& text)
{
    if (m_message == nullptr)
        return;
    m_message->SetLabel(text);
    if (IsRepaintDue())
        Redraw();
}

void ProgressDialog::SetFullRange(int32_t steps)
{
    m_fullRange = static_cast<uint32_t>(steps);
    m_fullValue = 0;
    if (m_fullGauge != nullptr) {
        m_fullGauge->SetRange(static_cast<int>(std::min<uint32_t>(m_fullRange, INT32_MAX)));
        m_fullGauge->SetValue(0);
    }
}

void ProgressDialog::SetFullValue(int32_t value)
{
    m_fullValue = static_cast<uint32_t>(value);
    ShowFullValue();
}

void ProgressDialog::StepFull()
{
    ++m_fullValue;
    ShowFullValue();
}

// A gauge refuses a value beyond its range: more steps than announced show
// as a full gauge.
void ProgressDialog::ShowFullValue()
{
    if (m_fullGauge != nullptr)
        m_fullGauge->SetValue(static_cast<int>(std::min<uint32_t>(m_fullValue, m_fullGauge->GetRange())));
}

void ProgressDialog::BeginPart(int32_t count)
{
    m_partCount = static_cast<uint32_t>(count);
    m_partValue = 0;
    m_shownPercentage = 0;
    SetQuietValues();
    if (m_partGauge != nullptr) {
        m_partGauge->SetRange(100);
        m_partGauge->SetValue(0);
    }
}

void ProgressDialog::SetPartValue(int32_t value)
{
    m_partValue = static_cast<uint32_t>(value);
    if (m_partValue - m_quietFrom < m_quietCount)
        return;
    // A part of no items has no fraction done: the gauge stays where it is.
    if (m_partCount == 0)
        return;
    const double exact = 100.0 * m_partValue / m_partCount;
    // Steps past the count show as a full gauge.
    const uint32_t percentage = exact >= 100.0 ? 100 : static_cast<uint32_t>(exact);
    if (percentage == m_shownPercentage || percentage % kPercentSteps != 0)
        return;
    m_shownPercentage = percentage;
    SetQuietValues();
    if (m_partGauge != nullptr) {
        m_partGauge->SetValue(static_cast<int>(percentage));
        if (IsRepaintDue())
            Redraw();
    }
}

// The values from the first whose percentage is the one shown up to the
// last below the next fifth; values beyond the count show as 100 %.
void ProgressDialog::SetQuietValues()
{
    const uint64_t count = m_partCount;
    const uint64_t from = (m_shownPercentage * count + 99) / 100;
    const uint64_t to = ((m_shownPercentage + kPercentSteps) * count + 99) / 100;
    m_quietFrom = static_cast<uint32_t>(from);
    m_quietCount = static_cast<uint32_t>(to - from);
}

bool ProgressDialog::IsRepaintDue()
{
    const Clock::time_point now = Now();
    if (m_repainted && now - m_lastRepaint < kRepaintInterval)
        return false;
    m_repainted = true;
    m_lastRepaint = now;
    return true;
}

ProgressDialog::Clock::time_point ProgressDialog::Now() const
{
    return Clock::now();
}

void ProgressDialog::StepPart()
{
    SetPartValue(static_cast<int32_t>(m_partValue + 1));
}

// The display draws a window when its frame clock next ticks, at most
// every sixtieth of a second or so, laying out what changed first (a
// gauge's fill needs it): handling its events draws all that is due. A
// message set just after a tick waits for the next one; Update draws it at
// once, as the text needs no layout.
void ProgressDialog::Redraw()
{
    HandleDisplayEvents();
    Update();
}
