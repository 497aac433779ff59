#ifndef VEX_EDITOR_SEARCHPROGRESS_H
#define VEX_EDITOR_SEARCHPROGRESS_H

#include "core/DatabaseProgress.h"

#include <wx/string.h>

#include <chrono>
#include <cstdint>
#include <memory>

class ProgressDialog;
class wxWindow;

// The progress of a search run from a search panel. Most searches are over
// before a dialog could be read, and making, showing and hiding one costs
// about as much as drawing the results, so the ProgressDialog (part gauge
// only) appears only once the search has run for kShowAfter, showing how
// far it has got; from then on it follows the search. Destroying this
// closes the dialog.
class SearchProgress : public DatabaseProgress
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds kShowAfter{250};

    SearchProgress(wxWindow* parent, const wxString& title);
    ~SearchProgress() override;

    SearchProgress(const SearchProgress&) = delete;
    SearchProgress& operator=(const SearchProgress&) = delete;

    // The dialog once it has appeared, else null.
    ProgressDialog* GetDialog() const { return m_dialog.get(); }

    void SetMessage(const wxString& text) override;
    void SetFullRange(int32_t steps) override;
    void SetFullValue(int32_t value) override;
    void StepFull() override;
    void BeginPart(int32_t count) override;
    void SetPartValue(int32_t value) override;
    void StepPart() override;

protected:
    // Asked when the search starts and every kStepsPerLook steps after.
    virtual Clock::time_point Now() const;

private:
    static constexpr uint32_t kStepsPerLook = 1024;

    void LookAtTheTime();

    wxWindow* m_parent;
    wxString m_title;
    wxString m_message;
    int32_t m_partCount = 0;
    int32_t m_partValue = 0;
    uint32_t m_stepsUntilLook = 0;
    bool m_started = false;
    Clock::time_point m_start;
    std::unique_ptr<ProgressDialog> m_dialog;
};

#endif
