/*
 * Builds database folders for tests, either fresh for a caller who owns them or cached per people
 * and seed, and wraps loading and saving with the flags the tests need.
 */
#include "support/BuiltFolder.h"

#include "database/Database.h"
#include "tools/builder/DatabaseBuilder.h"

#include <wx/filename.h>

#include <map>
#include <memory>
#include <utility>

TempFolder* MakeBuiltFolder(int32_t people, uint32_t seed)
{
    // Held by a unique_ptr so that a failed build deletes it; release passes ownership to the
    // caller.
    auto folder = std::make_unique<TempFolder>();
    BuildOptions options;
    options.people = people;
    options.seed = seed;
    Database db;
    if (!DatabaseBuilder(options).Build(db, folder->Path()))
        return nullptr;
    return folder.release();
}

const TempFolder* BuiltFolderOnce(int32_t people, uint32_t seed)
{
    // Destroyed after main returns, which removes the folders.
    static std::map<std::pair<int32_t, uint32_t>, std::unique_ptr<TempFolder>> built;
    // A new key starts as a null slot, and a failed build leaves it null, so the next call tries
    // again.
    std::unique_ptr<TempFolder>& folder = built[{ people, seed }];
    if (folder == nullptr)
        folder.reset(MakeBuiltFolder(people, seed));
    return folder.get();
}

bool SaveInOtherByteOrder(Database& db, const std::string& folder)
{
    db.SetSaveSwapped(true);
    const bool saved = db.Save(wxFileName::DirName(folder), nullptr);
    // Reset even after a failed save, so later saves of this db are not swapped.
    db.SetSaveSwapped(false);
    return saved;
}

bool LoadEverything(Database& db, const std::string& folder)
{
    db.SetLoadAllLanguages(true);
    db.SetLoadPlayingHistories(true);
    db.SetLoadNonPlayingHistories(true);
    return db.Load(wxFileName::DirName(folder), 0, nullptr);
}
