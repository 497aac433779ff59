#include "editor/base/EditorSettings.h"
#include "editor/database/DatabaseCatalogue.h"
#include "gui/GuiTestHelpers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// A program folder (the working folder) and a user data folder in a
// temporary tree; the catalogue is empty before and after each test.
class DatabaseCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedUserData = EditorSettings::Get().GetUserDataFolder();
        m_program = m_root.MakeFolder("program");
        m_user = m_root.MakeFolder("user");
        EditorSettings::Get().SetUserDataFolder(wxString::FromUTF8(m_user));
        m_cwd = std::make_unique<CurrentFolderGuard>(wxString::FromUTF8(m_program));
        DatabaseCatalogue::Get().Clear();
    }
    void TearDown() override
    {
        DatabaseCatalogue::Get().Clear();
        m_cwd.reset();
        EditorSettings::Get().SetUserDataFolder(m_savedUserData);
    }

    // A database folder: the files every load reads, and a description
    // file naming it name.
    std::string AddDatabase(const std::string& folder, const std::string& name)
    {
        const std::string path = AddDataFiles(folder);
        const std::string last = path.substr(path.rfind('/') + 1);
        std::ofstream(path + "/" + last + ".xml")
            << "<?xml version=\"1.0\"?><properties><string id=\"name\" value=\"" << name
            << "\"/></properties>";
        return path;
    }
    // The folder with stand-ins of the files every load reads; its path.
    std::string AddDataFiles(const std::string& folder)
    {
        const std::string path = m_root.MakeFolder(folder);
        for (const char* file : { "server_db.dat", "people_db.dat", "lang_db.dat" })
            std::ofstream(path + "/" + file) << "x";
        return path;
    }
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        const DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
        for (size_t i = 0; i < catalogue.GetCount(); ++i)
            names.push_back(catalogue.GetAt(i)->GetName().utf8_string()
                + (catalogue.GetAt(i)->IsGameDatabase() ? " (game)" : ""));
        return names;
    }
    static wxString Folder(const std::string& path) { return wxString::FromUTF8(path) + wxS("/"); }

    TempFolder m_root;
    std::string m_program;
    std::string m_user;
    wxString m_savedUserData;
    std::unique_ptr<CurrentFolderGuard> m_cwd;
};
}

TEST_F(DatabaseCatalogueTest, ListsTheGamesDatabasesThenUpdatesThenTheUsers)
{
    AddDatabase("program/data/db", "Game");
    AddDatabase("program/data/db/Europe", "Europe");
    AddDatabase("program/data/db/Asia", "Asia");
    m_root.MakeFolder("program/data/db/No Description");
    AddDatabase("program/data/db/.hidden", "Hidden");
    AddDatabase("program/data/db/Europe/Inner", "Inner");
    AddDatabase("program/data/updates/Patch/db/Winter", "Winter");
    m_root.MakeFolder("program/data/updates/Empty");
    AddDatabase("user/db/Mine", "Mine");
    std::ofstream(m_user + "/db/file.xml") << "<properties/>";

    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
    catalogue.Refresh();
    // The game's group is sorted whole, its updates among the rest.
    EXPECT_EQ(Names(),
        (std::vector<std::string> { "Asia (game)", "Europe (game)", "Game (game)", "Winter (game)", "Mine" }));
    EXPECT_EQ(catalogue.GetAt(2)->GetFolder(), Folder(m_program + "/data/db"));
    EXPECT_EQ(catalogue.GetAt(4)->GetFolder(), Folder(m_user + "/db/Mine"));
    EXPECT_EQ(catalogue.FindByPath(Folder(m_user + "/db/Mine")), catalogue.GetAt(4));
    EXPECT_EQ(catalogue.FindByPath(wxString::FromUTF8(m_user + "/db/Mine")), nullptr);
    EXPECT_EQ(catalogue.GetAt(5), nullptr);
    EXPECT_FALSE(catalogue.GetAt(4)->IsNew());

    // The same folder reached twice is listed twice.
    EditorSettings::Get().SetUserDataFolder(wxString::FromUTF8(m_program + "/data"));
    catalogue.Refresh();
    EXPECT_EQ(catalogue.GetCount(), 6u);
}

// Each group in the order of a name search, whatever the listing's: case
// and accents folded, then the name as written, then the folder.
TEST_F(DatabaseCatalogueTest, SortsEachGroupByNameAsTheSearchFoldsIt)
{
    AddDatabase("program/data/db/g1", "zulu");
    AddDatabase("program/data/db/g2", "Alpha");
    const char* users[][2] = { { "u1", "\xc3\x89" "clair" }, { "u2", "eclair" }, { "u3", "Delta" }, { "u4", "echo" },
        { "u5", "Eclair" }, { "u6", "delta" }, { "u0", "delta" }, { "u7", "\xc3\xa9" "cho 2" } };
    for (const auto& user : users)
        AddDatabase(std::string("user/db/") + user[0], user[1]);
    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
    catalogue.Refresh();
    EXPECT_EQ(Names(),
        (std::vector<std::string> { "Alpha (game)", "zulu (game)", "Delta", "delta", "delta", "echo",
            "\xc3\xa9" "cho 2", "Eclair", "eclair", "\xc3\x89" "clair" }));
    EXPECT_EQ(catalogue.GetAt(3)->GetFolder(), Folder(m_user + "/db/u0"));
    EXPECT_EQ(catalogue.GetAt(4)->GetFolder(), Folder(m_user + "/db/u6"));
}

// A description file the editor cannot read, or none beside the files of a
// database (a save killed before it wrote it), does not hide its database;
// a folder with neither is no database.
TEST_F(DatabaseCatalogueTest, ListsADatabaseWhoseDescriptionCannotBeReadUnderItsFolderName)
{
    AddDatabase("user/db/Readable", "Readable");
    std::ofstream(AddDataFiles("user/db/Broken") + "/Broken.xml")
        << "<?xml version=\"1.0\"?><properties><string id=\"name\" value=\"a\x0b\"/></properties>";
    std::ofstream(AddDataFiles("user/db/Other Root") + "/Other Root.xml") << "<database/>";
    // Deeper than any description: never given to the parser.
    std::string deep = "<properties><string id=\"name\" value=\"Parsed\"/>";
    for (int level = 0; level < 5000; ++level)
        deep += "<a>";
    for (int level = 0; level < 5000; ++level)
        deep += "</a>";
    std::ofstream(AddDataFiles("user/db/Deep") + "/Deep.xml") << deep << "</properties>";
    m_root.MakeFolder("user/db/No Description");
    const std::string cut = AddDataFiles("user/db/Cut Short");
    std::ofstream(cut + "/.vex-description-Ab12Cd") << "<?xml";
    // Without every file a load reads it is no database, whatever its
    // description says: a save cut short before its files were in.
    std::ofstream(m_root.MakeFolder("user/db/Half") + "/server_db.dat") << "x";
    const std::string described = AddDatabase("user/db/Described Only", "Described Only");
    for (const char* file : { "server_db.dat", "people_db.dat", "lang_db.dat" }) {
        const std::string missing = AddDatabase(std::string("user/db/Without ") + file, file);
        ASSERT_EQ(unlink((missing + "/" + file).c_str()), 0);
        ASSERT_EQ(unlink((described + "/" + file).c_str()), 0);
    }
    DatabaseCatalogue::Get().Refresh();
    EXPECT_EQ(Names(), (std::vector<std::string> { "Broken", "Cut Short", "Deep", "Other Root", "Readable" }));
    const DatabaseInfo* broken = DatabaseCatalogue::Get().FindByPath(Folder(m_user + "/db/Broken"));
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetAuthor(), wxS(""));
    EXPECT_EQ(broken->GetDescription(), wxS(""));
}

// A folder name that is not UTF-8 has no text that names it: the toolkit
// reads it as Latin-1, which names the UTF-8 folder beside it, or none. It
// is left out, and every entry listed loads the folder it was listed for.
TEST_F(DatabaseCatalogueTest, LeavesOutFoldersWhoseNamesAreNotUtf8)
{
    AddDatabase("user/db/Lat\xe9", "Latin-1");
    AddDatabase("user/db/\xff\xfe", "Not text");
    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
    catalogue.Refresh();
    EXPECT_EQ(Names(), std::vector<std::string> {});

    AddDatabase("user/db/Lat\xc3\xa9", "UTF-8");
    AddDatabase("program/data/updates/Fix\xe9/db/Autumn", "Autumn");
    AddDatabase("program/data/updates/Fix\xc3\xa9/db/Spring", "Spring");
    catalogue.Refresh();
    EXPECT_EQ(Names(), (std::vector<std::string> { "Spring (game)", "UTF-8" }));
    for (size_t i = 0; i < catalogue.GetCount(); ++i) {
        const wxString folder = catalogue.GetAt(i)->GetFolder();
        EXPECT_EQ(std::string(folder.fn_str()), folder.utf8_string()) << i;
    }
    EXPECT_NE(catalogue.FindByPath(Folder(m_user + "/db/Lat\xc3\xa9")), nullptr);
}

// Every byte sequence that is not UTF-8 as the standard has it, not only a
// stray Latin-1 byte: each would be read as another text than its bytes.
TEST_F(DatabaseCatalogueTest, LeavesOutEveryKindOfNameThatIsNotStrictUtf8)
{
    const struct
    {
        const char* what;
        const char* bytes;
    } cases[] = {
        { "a stray Latin-1 byte", "\xe9" },
        { "an encoded surrogate", "\xed\xa0\x80" },
        { "a low surrogate", "\xed\xbf\xbf" },
        { "an overlong slash", "\xc0\xaf" },
        { "an overlong three-byte form", "\xe0\x80\xaf" },
        { "an overlong four-byte form", "\xf0\x80\x80\xaf" },
        { "beyond U+10FFFF", "\xf4\x90\x80\x80" },
        { "a lead byte cut short", "\xc3" },
        { "a continuation byte alone", "\x80" },
    };
    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveFolderTree(m_user + "/db");
        RemoveFolderTree(m_program + "/data");
        AddDatabase(std::string("user/db/Bad") + c.bytes + "Name", "Bad");
        AddDatabase("user/db/Good \xf4\x8f\xbf\xbf \xed\x9f\xbf", "Good");
        AddDatabase(std::string("program/data/updates/Bad") + c.bytes + "Name/db/Update", "Bad update");
        catalogue.Refresh();
        EXPECT_EQ(Names(), std::vector<std::string> { "Good" });
    }
}

// The group installed for every user comes last, sorted like the others.
TEST_F(DatabaseCatalogueTest, SortsTheDatabasesInstalledForEveryUser)
{
    const std::string installed = m_root.MakeFolder("shared/db");
    DatabaseCatalogue::SetInstalledDatabasesFolder(wxString::FromUTF8(installed));
    const char* names[] = { "mike", "Alpha", "\xc3\xa9" "cho", "delta", "Zulu", "bravo", "Echo 2", "charlie" };
    for (size_t i = 0; i < std::size(names); ++i)
        AddDatabase("shared/db/i" + std::to_string(i), names[i]);
    AddDatabase("user/db/Mine", "Mine");
    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
    catalogue.Refresh();
    DatabaseCatalogue::SetInstalledDatabasesFolder(wxString());
    EXPECT_EQ(Names(),
        (std::vector<std::string> { "Mine", "Alpha", "bravo", "charlie", "delta", "\xc3\xa9" "cho", "Echo 2", "mike",
            "Zulu" }));
    EXPECT_EQ(catalogue.GetAt(1)->GetFolder(), Folder(installed + "/i1"));
    EXPECT_FALSE(catalogue.GetAt(1)->IsGameDatabase());
}

TEST_F(DatabaseCatalogueTest, LooksUpwardsForTheNearestDatabaseFolder)
{
    AddDatabase("program/database/data/db/Near", "Near");
    AddDatabase("database/data/db/Far", "Far");
    // No "db" in the user data folder: nothing of the user's, and no error.
    {
        CurrentFolderGuard below(wxString::FromUTF8(m_root.MakeFolder("program/a/b")));
        DatabaseCatalogue::Get().Refresh();
        EXPECT_EQ(Names(), std::vector<std::string> { "Near (game)" });
    }
    RemoveFolderTree(m_program + "/database");
    CurrentFolderGuard below(wxString::FromUTF8(m_program + "/a/b"));
    DatabaseCatalogue::Get().Refresh();
    EXPECT_EQ(Names(), std::vector<std::string> { "Far (game)" });
}

TEST_F(DatabaseCatalogueTest, MakesTheFolderOfANewDatabaseOnce)
{
    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
    catalogue.Refresh();
    DatabaseInfo* made = catalogue.CreateDatabase(wxS("My DB_ v2_"));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsNew());
    EXPECT_FALSE(made->IsGameDatabase());
    EXPECT_EQ(made->GetFolder(), Folder(m_user + "/db/My DB_ v2_"));
    EXPECT_EQ(made->GetName(), wxS("My DB_ v2_"));
    EXPECT_TRUE(PathExists(m_user + "/db/My DB_ v2_"));
    // The description is the save's to write, after the database's files.
    EXPECT_FALSE(PathExists(m_user + "/db/My DB_ v2_/My DB_ v2_.xml"));
    // Asked again before a refresh: the same entry, still new.
    EXPECT_EQ(catalogue.CreateDatabase(wxS("My DB_ v2_")), made);
    EXPECT_EQ(catalogue.GetCount(), 1u);

    // Until a save put the files in, it is no database: new again.
    catalogue.Refresh();
    EXPECT_EQ(catalogue.GetCount(), 0u);
    ASSERT_NE(catalogue.CreateDatabase(wxS("My DB_ v2_")), nullptr);
    EXPECT_TRUE(catalogue.CreateDatabase(wxS("My DB_ v2_"))->IsNew());

    // After a save and a refresh it is an existing database.
    AddDataFiles("user/db/My DB_ v2_");
    catalogue.Refresh();
    DatabaseInfo* listed = catalogue.CreateDatabase(wxS("My DB_ v2_"));
    ASSERT_NE(listed, nullptr);
    EXPECT_FALSE(listed->IsNew());
    EXPECT_EQ(listed, catalogue.GetAt(0));

    // A folder without a description is not a database yet: it is taken.
    m_root.MakeFolder("user/db/Bare");
    DatabaseInfo* bare = catalogue.CreateDatabase(wxS("Bare"));
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->IsNew());
    EXPECT_FALSE(bare->IsNewFolder());
    EXPECT_FALSE(PathExists(m_user + "/db/Bare/Bare.xml"));
}

TEST_F(DatabaseCatalogueTest, RefusesNamesThatLeadAnywhereButANewFolderInTheUsersDb)
{
    const std::string outside = AddDatabase("outside", "Outside");
    m_root.MakeFolder("user/db");
    ASSERT_EQ(symlink(outside.c_str(), (m_user + "/db/Linked").c_str()), 0);
    std::ofstream(m_user + "/db/Plain") << "a file";
    const char* names[]
        = { "", ".", "..", "../escape", "a/b", "/tmp", "dots.", "tab\tname", "Linked", "Plain" };
    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
    catalogue.Refresh();
    const size_t listed = catalogue.GetCount();
    for (const char* name : names)
        EXPECT_EQ(catalogue.CreateDatabase(wxString::FromUTF8(name)), nullptr) << '"' << name << '"';
    EXPECT_EQ(catalogue.CreateDatabase(wxString(252, 'a')), nullptr);
    EXPECT_NE(catalogue.CreateDatabase(wxString(251, 'a')), nullptr);
    EXPECT_EQ(catalogue.GetCount(), listed + 1);
    EXPECT_FALSE(PathExists(m_root / "escape"));
    EXPECT_FALSE(PathExists(m_user + "/escape"));
    EXPECT_FALSE(PathExists(outside + "/Linked.xml"));
}

TEST_F(DatabaseCatalogueTest, NeverMakesOrTakesAFolderAmongTheGamesDatabases)
{
    AddDatabase("program/data/db/Europe", "Europe");
    const std::string description = m_program + "/data/db/Europe/Europe.xml";
    // The user data folder pointed at the program's data folder: its "db"
    // holds the game's databases.
    EditorSettings::Get().SetUserDataFolder(wxString::FromUTF8(m_program + "/data/"));
    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
    catalogue.Refresh();
    ASSERT_EQ(catalogue.GetCount(), 2u);
    EXPECT_EQ(catalogue.CreateDatabase(wxS("Europe")), nullptr);
    EXPECT_EQ(catalogue.CreateDatabase(wxS("New")), nullptr);
    EXPECT_FALSE(PathExists(m_program + "/data/db/New"));
    for (size_t i = 0; i < catalogue.GetCount(); ++i)
        EXPECT_FALSE(catalogue.CanDelete(catalogue.GetAt(i), wxString())) << i;
    EXPECT_TRUE(PathExists(description));
}

TEST_F(DatabaseCatalogueTest, DeletesOnlyAUsersDatabaseThatIsNotLoaded)
{
    AddDatabase("program/data/db/Game", "Game");
    const std::string mine = AddDatabase("user/db/Mine", "Mine");
    std::ofstream(mine + "/server_db.dat") << "x";
    const std::string outside = AddDatabase("outside/Linked", "Linked");
    ASSERT_EQ(symlink(outside.c_str(), (m_user + "/db/Linked").c_str()), 0);
    const std::string elsewhere = AddDatabase("elsewhere", "Elsewhere");

    DatabaseCatalogue& catalogue = DatabaseCatalogue::Get();
    catalogue.Refresh();
    catalogue.AddDatabase(Folder(elsewhere), false);
    auto find = [&catalogue](const char* name) {
        for (size_t i = 0; i < catalogue.GetCount(); ++i) {
            if (catalogue.GetAt(i)->GetName() == name)
                return catalogue.GetAt(i);
        }
        return static_cast<DatabaseInfo*>(nullptr);
    };
    ASSERT_EQ(catalogue.GetCount(), 4u);
    const struct
    {
        const char* name;
        const char* entry;
        wxString loaded;
    } refused[] = {
        { "came with the game", "Game", wxString() },
        { "the loaded one", "Mine", Folder(mine) },
        { "the loaded one by another path", "Mine", wxString::FromUTF8(m_user + "/db/../db/Mine/") },
        { "a link to a folder elsewhere", "Linked", wxString() },
        { "not in the user's db folder", "Elsewhere", wxString() },
    };
    for (const auto& test : refused) {
        DatabaseInfo* entry = find(test.entry);
        ASSERT_NE(entry, nullptr) << test.name;
        EXPECT_FALSE(catalogue.CanDelete(entry, test.loaded)) << test.name;
        EXPECT_FALSE(catalogue.DeleteDatabase(entry, test.loaded)) << test.name;
    }
    EXPECT_FALSE(catalogue.DeleteDatabase(nullptr, wxString()));
    EXPECT_EQ(catalogue.GetCount(), 4u);
    EXPECT_TRUE(PathExists(outside + "/Linked.xml"));
    EXPECT_TRUE(PathExists(elsewhere + "/elsewhere.xml"));

    EXPECT_TRUE(catalogue.DeleteDatabase(find("Mine"), Folder(elsewhere)));
    EXPECT_EQ(catalogue.GetCount(), 3u);
    EXPECT_EQ(find("Mine"), nullptr);
    EXPECT_FALSE(PathExists(mine));
}
