// A database of every record kind, made by the builder, saved into another
// folder and loaded again: every table holds the same records, record by
// record, and the files are the same byte for byte, whether all languages
// and both histories were loaded or not.
#include "core/BaseDatabaseTable.h"
#include "database/Database.h"
#include "people/PersonLanguageTable.h"
#include "people/PersonTable.h"
#include "world/ClubLinkTable.h"
#include "world/Language.h"
#include "world/LanguageTable.h"

#include "support/BuiltFolder.h"
#include "support/FolderSnapshot.h"
#include "support/StreamHelpers.h"
#include "support/TempFolder.h"
#include "tools/builder/DatabaseBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LoadMode
{
    const char* name;
    bool allLanguages;
    int32_t languageId;
    bool histories;
};

bool Load(Database& db, const std::string& folder, const LoadMode& mode)
{
    db.SetLoadAllLanguages(mode.allLanguages);
    db.SetLoadPlayingHistories(mode.histories);
    db.SetLoadNonPlayingHistories(mode.histories);
    return db.Load(wxFileName::DirName(folder), mode.languageId, nullptr);
}

std::vector<uint8_t> RecordBytes(DatabaseRecord& record)
{
    return WriteBytes([&](BufferedDataOutputStream& out) { return record.Write(out); });
}

// Compares the tables of two loaded databases record by record: the bytes
// each record writes (references as the targets' table indices) and its
// per-language entries, language by language.
void ExpectSameTables(const Database& expected, const Database& actual)
{
    const std::vector<BaseDatabaseTable*> left = expected.GetRecordTables();
    const std::vector<BaseDatabaseTable*> right = actual.GetRecordTables();
    ASSERT_EQ(left.size(), right.size());
    const LanguageTable& leftLanguages = *expected.GetLanguageTable();
    const LanguageTable& rightLanguages = *actual.GetLanguageTable();
    ASSERT_EQ(leftLanguages.GetCount(), rightLanguages.GetCount());
    for (size_t t = 0; t < left.size(); ++t) {
        SCOPED_TRACE("table " + std::to_string(t) + " of type " + std::to_string(left[t]->GetTableType()));
        ASSERT_EQ(left[t]->GetCount(), right[t]->GetCount());
        for (uint32_t i = 0; i < left[t]->GetCount(); ++i) {
            // A save renumbers the records it writes, and people are held
            // sorted by name afterwards: the loaded copy holds each record
            // at its saved index.
            DatabaseRecord* a = left[t]->GetRecord(static_cast<int32_t>(i));
            ASSERT_NE(a, nullptr) << i;
            DatabaseRecord* b = right[t]->GetRecord(a->GetTableIndex());
            ASSERT_TRUE(a != nullptr && b != nullptr) << i;
            EXPECT_EQ(a->GetUniqueID(), b->GetUniqueID()) << i;
            EXPECT_EQ(a->GetRecordType(), b->GetRecordType()) << i;
            EXPECT_EQ(RecordBytes(*a), RecordBytes(*b)) << "record " << i;
        }
        for (uint32_t l = 0; left[t]->GetTraits().languageEntries && l < leftLanguages.GetCount(); ++l) {
            Language* la = leftLanguages.GetAt(static_cast<int32_t>(l));
            Language* lb = rightLanguages.GetAt(static_cast<int32_t>(l));
            EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return left[t]->WriteLanguageEntries(out, la); }),
                      WriteBytes([&](BufferedDataOutputStream& out) { return right[t]->WriteLanguageEntries(out, lb); }))
                << "names in language " << l;
        }
    }
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return expected.GetClubLinkTable()->Write(out); }),
              WriteBytes([&](BufferedDataOutputStream& out) { return actual.GetClubLinkTable()->Write(out); }));
    EXPECT_EQ(WriteBytes([&](BufferedDataOutputStream& out) { return expected.GetPersonLanguageTable()->Write(out); }),
              WriteBytes([&](BufferedDataOutputStream& out) { return actual.GetPersonLanguageTable()->Write(out); }));
}

class WholeDatabaseRoundTrip : public BuiltFolderSuite<400, 31>
{
};

// Files a save does not rewrite (lang_db.dat with one language loaded, the
// history trios with histories off) are copied unchanged, so every mode
// saves the same folder as a save of everything with the same language
// selected; with the folder's own language, that is the built folder.
TEST_F(WholeDatabaseRoundTrip, EveryTableAndFileComesBackUnchanged)
{
    const LoadMode modes[] = {
        {"everything", true, 0, true},
        {"one language", false, 10, true},
        {"histories off", true, 9, false},
        {"one language, histories off", false, 11, false},
    };
    for (const LoadMode& mode : modes) {
        SCOPED_TRACE(mode.name);
        TempFolder reference;
        {
            Database full;
            ASSERT_TRUE(Load(full, s_folder->Path(), {"reference", true, mode.languageId, true}));
            ASSERT_TRUE(full.Save(wxFileName::DirName(reference.Path()), nullptr));
        }
        Database first;
        ASSERT_TRUE(Load(first, s_folder->Path(), mode));
        ASSERT_GT(first.GetPersonTable()->GetCount(), 300u);
        TempFolder saved;
        ASSERT_TRUE(first.Save(wxFileName::DirName(saved.Path()), nullptr));
        Database second;
        ASSERT_TRUE(Load(second, saved.Path(), mode));
        ExpectSameTables(first, second);

        const FolderSnapshot expected = TakeSnapshot(reference.Path());
        ASSERT_GE(expected.size(), 9u);
        EXPECT_TRUE(SameSnapshot(expected, TakeSnapshot(saved.Path())));
        // What the mode did not load was copied from the built folder.
        std::vector<std::string> copied;
        if (!mode.allLanguages)
            copied.push_back("lang_db.dat");
        for (const char* trio : {"pl_hist", "non_pl_hist"}) {
            for (const char* part : {"_index.dat", "_id.dat", "_dt.dat"}) {
                if (!mode.histories)
                    copied.push_back(std::string(trio) + part);
            }
        }
        for (const std::string& name : copied) {
            const std::vector<uint8_t> built = ReadFileBytes(*s_folder / name);
            EXPECT_FALSE(built.empty()) << name;
            EXPECT_EQ(ReadFileBytes(saved / name), built) << name;
        }
        if (mode.languageId != 0)
            continue;
        // The save adds the editor's empty extra folders; every file is the
        // built one.
        FolderSnapshot copy = TakeSnapshot(saved.Path());
        for (const auto& [name, entry] : TakeSnapshot(s_folder->Path())) {
            if (entry.kind == 'f') {
                EXPECT_TRUE(copy[name] == entry) << name;
            }
        }
    }
}

} // namespace
