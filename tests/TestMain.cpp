#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/string.h>

namespace {

// A wx assertion fails the test that raised it instead of printing a
// message and going on.
void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
    const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion in " << function.utf8_str() << ": "
                                          << condition.utf8_str() << " " << message.utf8_str();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    wxSetAssertHandler(FailOnAssert);
    return RUN_ALL_TESTS();
}
