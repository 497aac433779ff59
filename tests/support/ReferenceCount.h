#ifndef VEX_TESTS_SUPPORT_REFERENCECOUNT_H
#define VEX_TESTS_SUPPORT_REFERENCECOUNT_H

#include "core/BufferedDataOutputStream.h"
#include "core/ReferenceVisitor.h"

#include <gtest/gtest.h>
#include <wx/stream.h>

#include <cstdint>

// Success when the object's reference walk (VisitReferences) names as many
// written references as its Write writes: a reference written but not
// walked would escape the delete sweeps.
template <class Object> ::testing::AssertionResult WalkMatchesWrite(Object& object)
{
    struct Counter : ReferenceVisitor
    {
        void Written(const char*, const void*) override { ++written; }
        void Held(const char*, const void*) override {}
        uint64_t written = 0;
    } walked;
    wxCountingOutputStream sink;
    BufferedDataOutputStream out(sink);
    if (!object.Write(out))
        return ::testing::AssertionFailure() << "the write failed";
    object.VisitReferences(walked);
    if (walked.written != out.GetReferencesWritten())
        return ::testing::AssertionFailure() << "written " << out.GetReferencesWritten() << ", walked "
                                             << walked.written;
    return ::testing::AssertionSuccess();
}

#endif
