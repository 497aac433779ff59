#ifndef VEX_TESTS_SUPPORT_TEMPFOLDER_H
#define VEX_TESTS_SUPPORT_TEMPFOLDER_H

#include <cstdint>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    // A subfolder (made with its parents when missing); answers its path.
    std::string MakeFolder(const std::string& name) const;

private:
    std::string m_path;
};

// Whole-file helpers for fixtures.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFileBytes(const std::string& path);
bool PathExists(const std::string& path);
// Removes a folder tree without following links.
void RemoveFolderTree(const std::string& path);

#endif
