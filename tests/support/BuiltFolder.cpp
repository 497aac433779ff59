#include "support/BuiltFolder.h"

#include "database/Database.h"
#include "tools/builder/DatabaseBuilder.h"

#include <wx/filename.h>

#include <memory>

TempFolder* MakeBuiltFolder(int32_t people, uint32_t seed)
{
    auto folder = std::make_unique<TempFolder>();
    BuildOptions options;
    options.people = people;
    options.seed = seed;
    Database db;
    if (!DatabaseBuilder(options).Build(db, folder->Path()))
        return nullptr;
    return folder.release();
}

bool SaveInOtherByteOrder(Database& db, const std::string& folder)
{
    db.SetSaveSwapped(true);
    const bool saved = db.Save(wxFileName::DirName(folder), nullptr);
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
