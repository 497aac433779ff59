/*
 * Lays a gettext catalogue out in memory and writes it in one go: a header of 28 bytes, the table
 * of originals, the table of translations, then the strings, each closed by a zero byte.
 */
#include "gui/MoFile.h"

#include "support/TempFolder.h"

#include <algorithm>
#include <cstdint>

namespace {
void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}
}

bool WriteMoFile(const std::string& path, std::vector<std::pair<std::string, std::string>> translations)
{
    translations.emplace_back("", "Content-Type: text/plain; charset=UTF-8\n");
    // Gettext readers may search the originals by halves, so they must be in order, the entry just
    // added included.
    std::sort(translations.begin(), translations.end());
    const uint32_t count = static_cast<uint32_t>(translations.size());
    const uint32_t originals = 28;
    // A table entry takes 8 bytes: with 3 entries this table starts at 28 + 24 = 52 and the
    // strings at 76.
    const uint32_t translated = originals + 8 * count;
    std::vector<uint8_t> bytes(translated + 8 * count, 0);
    PutU32(bytes, 0, 0x950412de);
    PutU32(bytes, 8, count);
    PutU32(bytes, 12, originals);
    PutU32(bytes, 16, translated);
    auto addString = [&bytes](size_t entry, const std::string& text) {
        PutU32(bytes, entry, static_cast<uint32_t>(text.size()));
        // The string will start at the present end of the bytes, so this is taken before the text
        // is appended. The length above leaves out the closing zero.
        PutU32(bytes, entry + 4, static_cast<uint32_t>(bytes.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
    };
    for (uint32_t i = 0; i < count; ++i)
        addString(originals + 8 * i, translations[i].first);
    for (uint32_t i = 0; i < count; ++i)
        addString(translated + 8 * i, translations[i].second);
    return WriteFileBytes(path, bytes);
}
