// How long an input script's step waits: for as long as the editor is at
// work, however long that takes on a loaded machine, and until the editor
// has been quiet for the script's quiet time when nothing will come.
#include "gui/InputScript.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/time.h>

#include <string>

namespace {

// Keeps the event loop and a processor busy for the milliseconds, as a
// long search or load does.
void WorkFor(long long ms)
{
    const long long end = wxGetLocalTimeMillis().GetValue() + ms;
    volatile unsigned long long spin = 0;
    while (wxGetLocalTimeMillis().GetValue() < end)
        spin = spin + 1;
}

// Runs the script with the quiet time; answers whether it ran to its end
// and the failures it reported.
bool RunCatching(InputScript& script, int quietMs, testing::TestPartResultArray& failures)
{
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    return script.Run(quietMs);
}

} // namespace

// Work that holds the editor far longer than the quiet time, in a step's
// own action and while the next step waits, never fails the script.
TEST(InputScriptTest, AStepWaitsAsLongAsTheEditorWorks)
{
    bool worked = false;
    bool done = false;
    InputScript script;
    script.Then(wxS("a long action"), [] { WorkFor(600); });
    script.Then(wxS("work queued"), [&] {
        wxTheApp->CallAfter([&] {
            WorkFor(600);
            worked = true;
        });
    });
    script.Then(wxS("the work done"), [&] { return worked; }, [&] { done = true; });
    testing::TestPartResultArray failures;
    EXPECT_TRUE(RunCatching(script, 200, failures));
    EXPECT_EQ(failures.size(), 0);
    EXPECT_TRUE(done);
}

// A condition that never comes fails the step it belongs to, once the
// editor has been quiet, and the steps after it never act.
TEST(InputScriptTest, AStepWhoseConditionNeverComesFailsOnceTheEditorIsQuiet)
{
    bool after = false;
    InputScript script;
    script.Then(wxS("what never comes"), [] { return false; }, [] {});
    script.Then(wxS("the next step"), [&] { after = true; });
    testing::TestPartResultArray failures;
    EXPECT_FALSE(RunCatching(script, 200, failures));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("the script waited too long for: what never comes"),
        std::string::npos);
    EXPECT_FALSE(after);
}
