/*
 * Creates a uniquely named folder for a test and removes it with its contents when the object
 * goes. The free functions below it write, read, look up and delete by path, and work on other
 * folders too.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

TempFolder::TempFolder()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vex-test-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy. If it
    // fails, m_path stays empty and the destructor removes nothing.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) != nullptr)
        m_path = buffer.data();
}

TempFolder::~TempFolder()
{
    if (!m_path.empty())
        RemoveFolderTree(m_path);
}

std::string TempFolder::MakeFolder(const std::string& name) const
{
    std::string path = m_path;
    size_t start = 0;
    // Makes one level per round. For "a/b" the first round makes "a" and moves start to 2; the
    // second makes "b" and moves it to 4, past the size of 3. A level that already exists is
    // simply passed.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        path += "/" + name.substr(start, end - start);
        ::mkdir(path.c_str(), 0755);
        start = end + 1;
    }
    return path;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A file that cannot be opened gives an empty vector, just as an empty file does.
std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// lstat does not follow links, so a link whose target is gone still counts as existing.
bool PathExists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

void RemoveFolderTree(const std::string& path)
{
    if (DIR* dir = ::opendir(path.c_str())) {
        while (const dirent* item = ::readdir(dir)) {
            if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
                continue;
            const std::string child = path + "/" + item->d_name;
            struct stat info;
            // A link to a folder is not a folder to lstat, so the link is unlinked and its target
            // left untouched. Real folders get their permissions back first, since one without
            // them could not be listed or emptied.
            if (::lstat(child.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
                ::chmod(child.c_str(), 0755);
                RemoveFolderTree(child);
            } else {
                ::unlink(child.c_str());
            }
        }
        ::closedir(dir);
    }
    ::rmdir(path.c_str());
}
