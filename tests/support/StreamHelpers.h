#ifndef VEX_TESTS_SUPPORT_STREAMHELPERS_H
#define VEX_TESTS_SUPPORT_STREAMHELPERS_H

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

class Streamable;

// The data version every main file is written at.
constexpr uint16_t kTestDataVersion = 1143;

using DataWriter = std::function<bool(BufferedDataOutputStream&)>;
using DataReader = std::function<bool(BufferedDataInputStream&)>;

// The bytes a writer produces through a BufferedDataOutputStream over
// memory. Fails the current test when the writer or the flush answers false.
std::vector<uint8_t> WriteBytes(const DataWriter& write, bool clientMode = false);
// The same for a value's own Write.
std::vector<uint8_t> WriteBytes(Streamable& value, bool clientMode = false);

// Success when the stream has no byte left; otherwise says where it stopped.
::testing::AssertionResult ConsumedExactly(BufferedDataInputStream& stream);

// Success when read answers true over the bytes and consumes them exactly.
::testing::AssertionResult ReadsExactly(const std::vector<uint8_t>& bytes, const DataReader& read,
    uint16_t dataVersion = kTestDataVersion, bool swapBytes = false);

// Runs read over every prefix of the bytes from minLength up to one byte
// short (each over a fresh stream with a small buffer, so reads also cross
// buffer refills); success when every one of them answers false. A reader
// that crashes or allocates without bound shows up here too.
::testing::AssertionResult EveryTruncationFails(const std::vector<uint8_t>& bytes, const DataReader& read,
    uint16_t dataVersion = kTestDataVersion, bool swapBytes = false, size_t minLength = 0);

#endif
