#include "tools/dbtool/FolderArgument.h"

#include "core/TextEncoding.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The name as a terminal can show it whatever its bytes: every byte that is
// not printable ASCII as \xNN.
std::string Shown(const char* path)
{
    std::string shown;
    for (const char* p = path; *p != '\0'; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += static_cast<char>(byte);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    return shown;
}

} // namespace

bool FolderArgument(const char* path, wxFileName& folder)
{
    // FromUTF8 answers an empty text for most bytes that are not UTF-8, but
    // takes an encoded surrogate for a character: the bytes are checked
    // first.
    const wxString name = IsStrictUtf8(path) ? wxString::FromUTF8(path) : wxString();
    if (name.empty() && *path != '\0') {
        std::fprintf(stderr, "dbtool: the folder name %s is not valid UTF-8\n", Shown(path).c_str());
        return false;
    }
    const wxCharBuffer bytes = name.fn_str();
    if (bytes.data() == nullptr || std::strcmp(bytes.data(), path) != 0) {
        std::fprintf(stderr, "dbtool: the folder name %s does not convert back to the same bytes\n",
            Shown(path).c_str());
        return false;
    }
    folder = wxFileName::DirName(name);
    return true;
}
