#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <vector>

namespace {

std::vector<uint8_t> Written(const std::function<void(BufferedDataOutputStream&)>& write)
{
    wxMemoryOutputStream memory;
    {
        BufferedDataOutputStream out(memory);
        write(out);
        EXPECT_TRUE(out.Flush());
    }
    std::vector<uint8_t> bytes(memory.GetLength());
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

TEST(DataStream, StringsOnFile)
{
    EXPECT_EQ(Written([](BufferedDataOutputStream& s) { s.WriteString(wxString()); }),
              (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(Written([](BufferedDataOutputStream& s) { s.WriteString("abc"); }),
              (std::vector<uint8_t>{3, 0, 0, 0, 0x61, 0, 0x62, 0, 0x63, 0, 0, 0}));
}
