#ifndef VEX_EDITOR_PROGRESSDIALOG_H
#define VEX_EDITOR_PROGRESSDIALOG_H

#include "core/DatabaseProgress.h"

#include <wx/dialog.h>

#include <chrono>
#include <cstdint>

class wxGauge;
class wxStaticText;

// The modeless dialog shown while a load, save or search runs on the GUI
// thread: a message, the gauge of the part under way and the overall
// gauge. Nothing can be cancelled. The work runs inside the caller's event
// handler, so nothing repaints on its own; the part gauge is redrawn at
// once when it reaches another fifth, unless the dialog was redrawn less
// than kRepaintInterval before. A redraw waits for the display, and a load
// runs through dozens of parts, most of them done in a few milliseconds:
// drawing each of their fifths made the load slower by a fifth, while a
// user sees no more than a few redraws a second anyway. A step costs one
// comparison; a part at most five redraws.
//
// Use: construct with the parent window, SetTitle, Show, run the work with
// the dialog as its progress, then let the dialog go out of scope.
class ProgressDialog : public wxDialog, public DatabaseProgress
{
public:
    using Clock = std::chrono::steady_clock;

    // The shortest time between two redraws of the part gauge.
    static constexpr std::chrono::milliseconds kRepaintInterval{50};

    explicit ProgressDialog(wxWindow* parent);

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
    // Redraws the part gauge now (wxWindow::Update).
    virtual void RepaintPartGauge();
    // The time a redraw is due by; asked only when a fifth is reached.
    virtual Clock::time_point Now() const;

    wxGauge* GetPartGauge() const { return m_partGauge; }
    wxGauge* GetFullGauge() const { return m_fullGauge; }

private:
    void ShowFullValue();
    // Notes the values whose percentage is the one shown or not a fifth:
    // a step to one of them changes nothing on screen.
    void SetQuietValues();
    bool IsRepaintDue();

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
};

#endif
