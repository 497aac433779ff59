/*
 * Keeps a search's latest message, part count and part value until a look at the clock finds that
 * it has run long enough, then builds the dialog from them. Before that, messages and new parts
 * look at the clock at once, while steps mostly just count down. Once the dialog exists, calls go
 * straight to it and the clock is not read again.
 */
#include "editor/SearchProgress.h"

#include "editor/ProgressDialog.h"

SearchProgress::SearchProgress(wxWindow* parent, const wxString& title) : m_parent(parent), m_title(title)
{
}

SearchProgress::~SearchProgress()
{
    if (m_dialog != nullptr)
        m_dialog->Hide();
}

void SearchProgress::SetMessage(const wxString& text)
{
    m_message = text;
    if (m_dialog != nullptr)
        m_dialog->SetMessage(text);
    else
        LookAtTheTime();
}

// A search has no overall gauge.
void SearchProgress::SetFullRange(int32_t) {}
void SearchProgress::SetFullValue(int32_t) {}
void SearchProgress::StepFull() {}

void SearchProgress::BeginPart(int32_t count)
{
    m_partCount = count;
    m_partValue = 0;
    if (m_dialog != nullptr)
        m_dialog->BeginPart(count);
    else
        LookAtTheTime();
}

void SearchProgress::SetPartValue(int32_t value)
{
    m_partValue = value;
    if (m_dialog != nullptr) {
        m_dialog->SetPartValue(value);
    } else if (m_stepsUntilLook == 0) {
        LookAtTheTime();
    } else {
        // Reading the clock at each step would be costly: after a look, 1024 calls only count down
        // and the next one looks again.
        --m_stepsUntilLook;
    }
}

void SearchProgress::StepPart()
{
    SetPartValue(m_partValue + 1);
}

void SearchProgress::LookAtTheTime()
{
    m_stepsUntilLook = kStepsPerLook;
    const Clock::time_point now = Now();
    // The first look starts the clock, so it finds no time elapsed and cannot show the dialog.
    if (!m_started) {
        m_started = true;
        m_start = now;
    }
    if (now - m_start < kShowAfter)
        return;
    m_dialog = std::make_unique<ProgressDialog>(m_parent);
    m_dialog->SetTitle(m_title);
    m_dialog->ShowFullProgress(false);
    m_dialog->SetMessage(m_message);
    m_dialog->Show();
    // The dialog missed the earlier calls, so the current part is replayed, its count before the
    // value reached in it.
    m_dialog->BeginPart(m_partCount);
    m_dialog->SetPartValue(m_partValue);
    m_dialog->Update();
}

SearchProgress::Clock::time_point SearchProgress::Now() const
{
    return Clock::now();
}
