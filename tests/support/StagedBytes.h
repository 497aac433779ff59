#ifndef VEX_TESTS_SUPPORT_STAGEDBYTES_H
#define VEX_TESTS_SUPPORT_STAGEDBYTES_H

#include "core/StagedFolder.h"

#include <cstdint>
#include <vector>

// Two contents told apart at a glance: what a folder held before a save and
// what the save writes.
inline const std::vector<uint8_t> kOld = { 1, 2, 3 };
inline const std::vector<uint8_t> kNew = { 9, 8, 7, 6 };

// Writes bytes as the staged file name; true only when every byte went out
// and the file closed cleanly.
inline bool WriteStaged(StagedFolder& staged, const wxString& name, const std::vector<uint8_t>& bytes)
{
    auto out = staged.CreateFile(name);
    if (!out)
        return false;
    out->Write(bytes.data(), bytes.size());
    return out->LastWrite() == bytes.size() && out->Close();
}

#endif
