#ifndef VEX_CORE_DATABASEPROGRESS_H
#define VEX_CORE_DATABASEPROGRESS_H

#include <wx/string.h>

#include <cstdint>

// Where loading, saving, table reads and searches report their steps: an
// overall gauge for the whole operation and a part gauge for the table or
// list under way. Callers accept a null progress object and then report
// nothing; they never delete it. Texts arrive already translated.
class DatabaseProgress
{
public:
    virtual ~DatabaseProgress() = default;

    // The text of the current step.
    virtual void SetMessage(const wxString& text) = 0;

    // The number of steps of the overall gauge; puts it back at 0.
    virtual void SetFullRange(int32_t steps) = 0;
    // Puts the overall gauge at step value.
    virtual void SetFullValue(int32_t value) = 0;
    virtual void StepFull() = 0;

    // Starts the part gauge for count steps, at step 0.
    virtual void BeginPart(int32_t count) = 0;
    // Puts the part gauge at step value of the count given to BeginPart.
    virtual void SetPartValue(int32_t value) = 0;
    virtual void StepPart() = 0;
};

// Hands an operation's progress to the member its steps report through and
// takes it back when the operation ends, whichever way it ends: the caller
// may destroy its progress object as soon as the call returns.
class ProgressLease
{
public:
    ProgressLease(DatabaseProgress*& slot, DatabaseProgress* progress) : m_slot(slot) { m_slot = progress; }
    ~ProgressLease() { m_slot = nullptr; }

    ProgressLease(const ProgressLease&) = delete;
    ProgressLease& operator=(const ProgressLease&) = delete;

private:
    DatabaseProgress*& m_slot;
};

#endif
