#ifndef VEX_EDITOR_PROGRESSDIALOG_H
#define VEX_EDITOR_PROGRESSDIALOG_H

#include "core/DatabaseProgress.h"

#include <wx/dialog.h>

#include <chrono>
#include <cstdint>
#include <memory>

class wxEventFilter;
class wxGauge;
class wxPaintEvent;
class wxStaticText;

// The modeless dialog shown while a load, save or search runs on the GUI
// thread: a message, the gauge of the part under way and the overall
// gauge. Nothing can be cancelled. The work runs inside the caller's event
// handler, so nothing is drawn unless the dialog asks: showing it waits
// until the display has drawn it, and the window it uncovered (the chooser
// that closed just before) with it; then, whenever the message changes or
// the part gauge reaches another fifth, and the dialog was last drawn at
// least kRepaintInterval before, the display's pending drawing is done
// (message, both gauges). A redraw waits for the display, and a load runs
// through dozens of parts, most of them done in a few milliseconds:
// drawing each of their fifths made the load slower by a fifth, while a
// user sees no more than a few redraws a second anyway. A step costs one
// comparison; a part at most five redraws.
//
// Drawing means handling the display's events while the job is under way:
// only those that draw, lay out or map windows, never the user's input.
// Requests to close a window and timer events (a delayed-report control's)
// that arrive meanwhile wait until the dialog is hidden, so nothing changes
// or closes under the job.
//
// Use: construct with the parent window, SetTitle, Show, run the work with
// the dialog as its progress, then let the dialog go out of scope.
class ProgressDialog : public wxDialog, public DatabaseProgress
{
public:
    using Clock = std::chrono::steady_clock;

    // The shortest time between two redraws.
    static constexpr std::chrono::milliseconds kRepaintInterval{50};

    // The longest wait for the display to draw the dialog shown.
    static constexpr std::chrono::milliseconds kFirstDrawLimit{1000};

    explicit ProgressDialog(wxWindow* parent);
    ~ProgressDialog() override;

    // Showing returns once the dialog is on screen, drawn.
    bool Show(bool show = true) override;

    // Searches hide the overall gauge; loading and saving show it.
    void ShowFullProgress(bool show);

    void SetMessage(const wxString& text) override;
    void SetFullRange(int32_t steps) override;
    void SetFullValue(int32_t value) override;
    void StepFull() override;
    // The part gauge always runs from 0 to 100 %, whatever the count.
    void BeginPart(int32_t count) override;
    void SetPartValue(int32_t value) override;
    void StepPart() override;

protected:
    // Draws now what changed of the dialog (the display's pending events).
    virtual void Redraw();
    // The time a redraw is due by; asked only when the message changes or
    // a fifth is reached.
    virtual Clock::time_point Now() const;

    wxGauge* GetPartGauge() const { return m_partGauge; }
    wxGauge* GetFullGauge() const { return m_fullGauge; }

private:
    void ShowFullValue();
    // Notes the values whose percentage is the one shown or not a fifth:
    // a step to one of them changes nothing on screen.
    void SetQuietValues();
    bool IsRepaintDue();
    void OnPaint(wxPaintEvent& event);
    void WaitUntilDrawn();

    wxStaticText* m_message = nullptr;
    wxGauge* m_partGauge = nullptr;
    wxGauge* m_fullGauge = nullptr;
    uint32_t m_fullRange = 0;
    uint32_t m_fullValue = 0;
    uint32_t m_partCount = 0;
    uint32_t m_partValue = 0;
    uint32_t m_shownPercentage = 0;
    uint32_t m_quietFrom = 0;
    uint32_t m_quietCount = 0;
    bool m_repainted = false;
    Clock::time_point m_lastRepaint;
    bool m_painted = false;
    std::unique_ptr<wxEventFilter> m_deferrer;
};

#endif
