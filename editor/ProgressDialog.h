#ifndef VEX_EDITOR_PROGRESSDIALOG_H
#define VEX_EDITOR_PROGRESSDIALOG_H

#include "core/DatabaseProgress.h"

#include <wx/dialog.h>

#include <cstdint>

class wxGauge;
class wxStaticText;

// The modeless dialog shown while a load, save or search runs on the GUI
// thread: a message, the gauge of the part under way and the overall
// gauge. Nothing can be cancelled. The work runs inside the caller's event
// handler, so nothing repaints on its own; the part gauge is redrawn at
// once each time it reaches another fifth, which keeps the cost of a step
// to one division and one comparison and of a part to five repaints.
//
// Use: construct with the parent window, SetTitle, Show, run the work with
// the dialog as its progress, then let the dialog go out of scope.
class ProgressDialog : public wxDialog, public DatabaseProgress
{
public:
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

    wxGauge* GetPartGauge() const { return m_partGauge; }
    wxGauge* GetFullGauge() const { return m_fullGauge; }

private:
    void ShowFullValue();

    wxStaticText* m_message = nullptr;
    wxGauge* m_partGauge = nullptr;
    wxGauge* m_fullGauge = nullptr;
    uint32_t m_fullRange = 0;
    uint32_t m_fullValue = 0;
    uint32_t m_partCount = 0;
    uint32_t m_partValue = 0;
    uint32_t m_shownPercentage = 0;
};

#endif
