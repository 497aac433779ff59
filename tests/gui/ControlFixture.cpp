/*
 * Gives control tests a shown frame with an empty panel, the editor's XML resources and a log that
 * counts errors, and records the command events a window sends. SetUp replaces the global log
 * target and resource object, and TearDown puts the former ones back, so LoadResourceText works
 * only between the two.
 */
#include "gui/ControlFixture.h"

#include "app/EditorXmlHandlers.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/controls/DateClientData.h"
#include "gui/GuiTestHelpers.h"

#include <wx/frame.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

// Counts errors and warnings and hands every message on.
class ErrorCountingLog : public wxLog
{
public:
    explicit ErrorCountingLog(wxLog* next)
        : m_next(next)
    {
    }

    int GetErrors() const { return m_errors; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
    {
        // Lower levels are graver in wxWidgets, so this takes in fatal errors, errors and
        // warnings.
        if (level <= wxLOG_Warning)
            ++m_errors;
        if (m_next != nullptr)
            m_next->LogTextAtLevel(level, message);
        (void)info;
    }

private:
    // Not owned; it becomes the active target again after the test, and may be null.
    wxLog* m_next;
    int m_errors = 0;
};

EventRecorder::EventRecorder(wxWindow* window, std::initializer_list<wxEventType> types)
    : m_window(window)
    , m_types(types)
{
    for (wxEventType type : m_types)
        m_window->Bind(wxEventTypeTag<wxCommandEvent>(type), &EventRecorder::OnEvent, this);
}

EventRecorder::~EventRecorder()
{
    // The handlers are bound to this object, so they must go before it does, and the window has to
    // outlive the recorder.
    for (wxEventType type : m_types)
        m_window->Unbind(wxEventTypeTag<wxCommandEvent>(type), &EventRecorder::OnEvent, this);
}

size_t EventRecorder::Count(wxEventType type) const
{
    return static_cast<size_t>(std::count_if(
        m_events.begin(), m_events.end(), [type](const RecordedEvent& e) { return e.type == type; }));
}

void EventRecorder::OnEvent(wxCommandEvent& event)
{
    RecordedEvent recorded;
    recorded.type = event.GetEventType();
    recorded.id = event.GetId();
    recorded.object = event.GetEventObject();
    recorded.intValue = event.GetInt();
    recorded.text = event.GetString();
    recorded.client = event.GetClientObject();
    // Read out at once, because the client object may be gone by the time a test looks at the
    // recorded event.
    if (auto* record = dynamic_cast<DBRecordClientData*>(recorded.client))
        recorded.record = record->GetRecord();
    if (auto* date = dynamic_cast<DateClientData*>(recorded.client))
        recorded.date = date->GetDate();
    m_events.push_back(recorded);
    // Lets the event go on to other handlers, so that recording does not change what the window
    // does.
    event.Skip();
}

void ControlFixture::SetUp()
{
    // Installed first, so that problems in loading the resources are counted too.
    m_log = new ErrorCountingLog(wxLog::GetActiveTarget());
    m_previousLog = wxLog::SetActiveTarget(m_log);
    auto* resource = new wxXmlResource(wxXRC_USE_LOCALE | wxXRC_NO_RELOADING);
    resource->InitAllHandlers();
    AddEditorXmlHandlers(*resource);
    ASSERT_TRUE(resource->LoadAllFiles(SourceResourcesFolder()));
    m_previousResource = wxXmlResource::Set(resource);

    m_frame = new wxFrame(nullptr, wxID_ANY, wxS("Controls"), wxDefaultPosition, wxSize(500, 400));
    m_panel = new wxPanel(m_frame, wxID_ANY);
    m_panel->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_frame->Show();
    m_frame->Raise();
    FlushEvents();
}

void ControlFixture::TearDown()
{
    if (m_frame != nullptr)
        m_frame->Destroy();
    // Destroying a frame is deferred, so the pending deletion runs here, while the resources and
    // the counting log still exist.
    FlushEvents();
    delete wxXmlResource::Set(m_previousResource);
    wxLog::FlushActive();
    EXPECT_EQ(m_log->GetErrors(), m_expectedLogErrors) << "errors or warnings were logged";
    // Must come before the delete, or the active target would dangle.
    wxLog::SetActiveTarget(m_previousLog);
    delete m_log;
}

bool ControlFixture::LoadResourceText(const wxString& xrc)
{
    const wxScopedCharBuffer bytes = xrc.utf8_str();
    wxMemoryInputStream stream(bytes.data(), bytes.length());
    auto* document = new wxXmlDocument(stream);
    if (!document->IsOk()) {
        delete document;
        return false;
    }
    // The resource object takes over the document, hence the delete only on the failing path.
    return wxXmlResource::Get()->LoadDocument(document, wxS("test resource"));
}

// Calls the handlers directly, without moving the real focus.
void ControlFixture::SendFocusEvent(wxWindow* window, wxEventType type)
{
    wxFocusEvent event(type, window->GetId());
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}
