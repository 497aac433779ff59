#ifndef VEX_TESTS_GUI_CONTROLFIXTURE_H
#define VEX_TESTS_GUI_CONTROLFIXTURE_H

#include "core/ShortDate.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/string.h>

#include <initializer_list>
#include <vector>

class DatabaseRecord;
class wxFrame;
class wxLog;
class wxPanel;
class wxWindow;
class wxXmlResource;

// One event that reached the recorder. The client object belongs to the
// sender: look at it only while the sender keeps it.
struct RecordedEvent
{
    wxEventType type = wxEVT_NULL;
    int id = 0;
    wxObject* object = nullptr;
    int intValue = 0;
    wxString text;
    wxClientData* client = nullptr;
    // What a DBRecordClientData or a DateClientData client object held
    // when the event came: the sender reuses its object for the next one.
    DatabaseRecord* record = nullptr;
    ShortDate date;
};

// Records the command events of the given types that reach window (the
// controls' events climb to it), and lets them go on.
class EventRecorder
{
public:
    EventRecorder(wxWindow* window, std::initializer_list<wxEventType> types);
    ~EventRecorder();

    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    const std::vector<RecordedEvent>& Events() const { return m_events; }
    size_t Count(wxEventType type) const;
    void Clear() { m_events.clear(); }

private:
    void OnEvent(wxCommandEvent& event);

    wxWindow* m_window;
    std::vector<wxEventType> m_types;
    std::vector<RecordedEvent> m_events;
};

// A frame on the screen with a panel for the controls under test, and a
// fresh resource object holding the toolkit's and the editor's XRC
// handlers and every resource file of the source tree (the previous
// resource object comes back after the test).
class ControlFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads one more resource file's text for this test.
    bool LoadResourceText(const wxString& xrc);

    // Sends a focus event of type (wxEVT_SET_FOCUS or wxEVT_KILL_FOCUS) to
    // window through its own handler, as the toolkit does.
    static void SendFocusEvent(wxWindow* window, wxEventType type);

    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
    // Errors and warnings logged during the test (a resource the loader
    // found fault with, for one) fail it unless the test expects them.
    int m_expectedLogErrors = 0;

private:
    wxXmlResource* m_previousResource = nullptr;
    class ErrorCountingLog* m_log = nullptr;
    wxLog* m_previousLog = nullptr;
};

#endif
