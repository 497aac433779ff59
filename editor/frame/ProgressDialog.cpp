#include "editor/frame/ProgressDialog.h"

#include "editor/app/DialogPlacement.h"
#include "editor/controls/XrcControl.h"

#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>

namespace {
constexpr uint32_t kPercentSteps = 20;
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

void ProgressDialog::SetMessage(const wxString& text)
{
    if (m_message != nullptr)
        m_message->SetLabel(text);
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
            RepaintPartGauge();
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

void ProgressDialog::RepaintPartGauge()
{
    m_partGauge->Update();
}
