#ifndef VEX_TESTS_WORLD_WORLDTESTSUPPORT_H
#define VEX_TESTS_WORLD_WORLDTESTSUPPORT_H

#include "database/Database.h"
#include "support/StreamHelpers.h"
#include "world/Language.h"

#include <cstdint>
#include <vector>

// Makes a language the Database's current one for the scope of a test and
// leaves no language selected afterwards.
class CurrentLanguageScope
{
public:
    explicit CurrentLanguageScope(Language* language) { Database::Get()->SetSelectedLanguage(language); }
    ~CurrentLanguageScope() { Database::Get()->SetSelectedLanguage(nullptr); }
    CurrentLanguageScope(const CurrentLanguageScope&) = delete;
    CurrentLanguageScope& operator=(const CurrentLanguageScope&) = delete;
};

// The bytes a record writes, in the server or the client form.
template <class Record> std::vector<uint8_t> BodyOf(Record& record, bool client = false)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return record.Write(out); }, client);
}

// Whether a fresh record reads the bytes exactly at the data version.
template <class Record>
::testing::AssertionResult FreshReadsExactly(const std::vector<uint8_t>& bytes, uint16_t version)
{
    Record record;
    return ReadsExactly(bytes, [&](BufferedDataInputStream& in) { return record.Read(in); }, version);
}

// Whether a fresh record refuses every truncation of the bytes.
template <class Record>
::testing::AssertionResult FreshRefusesTruncations(const std::vector<uint8_t>& bytes, uint16_t version = 1143)
{
    return EveryTruncationFails(bytes,
        [](BufferedDataInputStream& in) {
            Record record;
            return record.Read(in);
        },
        version);
}

#endif
