/*
 * Checks the two steps that lead from a start folder to loaded resources: the walk upwards to a
 * folder named "editor data", and the loading of the XRC files found directly in it. Both run on
 * temporary folder trees, and the found path is expected with a trailing slash, which the loader
 * is given too.
 */
#include "editor/base/EditorDataFolder.h"
#include "gui/GuiTestHelpers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/xrc/xmlres.h>

#include <fstream>

namespace {
// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// loaded at once. The panel's name tells afterwards which file was read.
void WritePanelXrc(const std::string& path, const std::string& name)
{
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<resource version=\"2.5.3.0\">\n"
                           "<object class=\"wxPanel\" name=\""
                        << name << "\"/>\n</resource>\n";
}
}

TEST(EditorDataFolderTest, TheWalkFindsTheNearestEditorDataFolderUpwards)
{
    TempFolder root;
    const std::string outer = root.MakeFolder("outer/editor data");
    root.MakeFolder("outer/inner/editor data");
    root.MakeFolder("outer/inner/deep/deeper");
    root.MakeFolder("outer/side");
    // A file of that name is no folder.
    root.MakeFolder("plain");
    std::ofstream(root / "plain/editor data") << "not a folder";
    const std::string base = root.Path() + "/";
    // Paths are relative to base, and an empty found means that the walk ends with an empty
    // string. From "outer/inner/deep/deeper" it passes two folders without a match and stops at
    // "outer/inner", never reaching the one in "outer". The last two cases also need the folders
    // above the temporary one to hold no "editor data".
    const struct
    {
        const char* start;
        const char* found;
    } cases[] = {
        { "outer", "outer/editor data/" },
        { "outer/side", "outer/editor data/" },
        { "outer/inner", "outer/inner/editor data/" },
        { "outer/inner/deep/deeper", "outer/inner/editor data/" },
        { "outer/editor data", "outer/editor data/" },
        { "plain", "" },
        { "", "" },
    };
    for (const auto& c : cases) {
        const std::string expected = *c.found ? base + c.found : "";
        EXPECT_EQ(FindEditorDataFolder(wxString::FromUTF8(base + c.start)).utf8_string(), expected)
            << c.start;
    }
    EXPECT_EQ(FindEditorDataFolder(wxString::FromUTF8(base + "missing/folder")), wxString());
    {
        // A relative start must be made absolute before its parents can be walked: "." stands for
        // the "editor data" folder itself, which is then found through its parent "outer".
        CurrentFolderGuard cwd(wxString::FromUTF8(outer));
        EXPECT_EQ(FindEditorDataFolder(wxS(".")).utf8_string(), base + "outer/editor data/");
    }
}

TEST(EditorDataFolderTest, EveryXrcFileOfTheFolderItselfIsLoaded)
{
    TempFolder data;
    WritePanelXrc(data / "First.xrc", "FirstPanel");
    WritePanelXrc(data / "Second.xrc", "SecondPanel");
    WritePanelXrc(data / ".Hidden.xrc", "HiddenPanel");
    WritePanelXrc(data / "Other.xml", "XmlPanel");
    WritePanelXrc(data.MakeFolder("sub") + "/Sub.xrc", "SubPanel");
    data.MakeFolder("Folder.xrc");

    wxXmlResource resource;
    resource.InitAllHandlers();
    // First, Second and .Hidden make 3. Other.xml has the wrong extension, Sub.xrc lies one level
    // down, and Folder.xrc is a directory although its name matches.
    EXPECT_EQ(LoadXrcFiles(wxString::FromUTF8(data.Path()) + wxS("/"), resource), 3);
    for (const char* name : { "FirstPanel", "SecondPanel", "HiddenPanel" })
        EXPECT_NE(resource.GetResourceNode(name), nullptr) << name;
    for (const char* name : { "XmlPanel", "SubPanel" })
        EXPECT_EQ(resource.GetResourceNode(name), nullptr) << name;

    EXPECT_EQ(LoadXrcFiles(wxString::FromUTF8(data / "missing/"), resource), 0);
}
