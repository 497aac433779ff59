#ifndef VEX_TESTS_SUPPORT_COUNTINGPROGRESS_H
#define VEX_TESTS_SUPPORT_COUNTINGPROGRESS_H

#include "core/DatabaseProgress.h"

#include <vector>

// A progress object that remembers every report, for tests that check what
// an operation told its progress.
class CountingProgress : public DatabaseProgress
{
public:
    void SetMessage(const wxString& text) override { messages.push_back(text); }
    void SetFullRange(int32_t steps) override
    {
        fullRange = steps;
        fullValue = 0;
        ++fullRangeCalls;
    }
    void SetFullValue(int32_t value) override { fullValue = value; }
    void StepFull() override { ++fullValue; }
    void BeginPart(int32_t count) override
    {
        partCounts.push_back(count);
        partValue = 0;
    }
    void SetPartValue(int32_t value) override
    {
        partValues.push_back(value);
        partValue = value;
    }
    void StepPart() override
    {
        ++partSteps;
        ++partValue;
    }

    std::vector<wxString> messages;
    std::vector<int32_t> partCounts;  // one entry per BeginPart
    std::vector<int32_t> partValues;  // every SetPartValue, in order
    int32_t partValue = 0;            // where the part gauge stands now
    int32_t partSteps = 0;            // StepPart calls
    int32_t fullRange = 0;
    int32_t fullValue = 0;
    int32_t fullRangeCalls = 0;
};

#endif
