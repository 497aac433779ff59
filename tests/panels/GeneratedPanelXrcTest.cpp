/*
 * Ties the panel resources in the source tree to the field lists they are made from. Each list
 * goes through WritePanelXrc, and the text is either compared with the resource or written over
 * it. The same writer is then given malformed lists, which it must refuse with an exact message.
 */
#include "gui/GuiTestHelpers.h"
#include "panels/PanelLayout.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace {

// A file that cannot be opened gives empty text, so a missing resource shows up as a mismatch and
// not as a separate error.
wxString ReadText(const wxString& path)
{
    wxString text;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

} // namespace

// Every generated resource is what its field list gives now. With
// VEX_WRITE_PANEL_XRC set (scripts/generate-panel-xrc) the resources are
// written instead.
TEST(GeneratedPanelXrcTest, EveryResourceMatchesItsFieldList)
{
    // The lists are in a folder beside the resources: /src/resources leads to /src/panels/layouts.
    const wxString resources = SourceResourcesFolder();
    wxFileName layouts = wxFileName::DirName(resources);
    layouts.RemoveLastDir();
    layouts.AppendDir("panels");
    layouts.AppendDir("layouts");
    wxArrayString lists;
    wxDir::GetAllFiles(layouts.GetPath(), &lists, "*.fields", wxDIR_FILES);
    ASSERT_FALSE(lists.empty()) << layouts.GetPath();
    // Only the presence of the variable counts, as its value is not fetched; setting it to 0 also
    // writes.
    const bool write = wxGetEnv("VEX_WRITE_PANEL_XRC", nullptr);
    for (const wxString& list : lists) {
        wxString xrc;
        wxString error;
        ASSERT_TRUE(WritePanelXrc(ReadText(list), xrc, error)) << list << ": " << error;
        const wxString target = wxFileName(resources, wxFileName(list).GetName() + ".xrc").GetFullPath();
        if (write) {
            wxFFile file(target, "wb");
            ASSERT_TRUE(file.IsOpened() && file.Write(xrc, wxConvUTF8)) << target;
            continue;
        }
        EXPECT_EQ(ReadText(target), xrc) << target << " is out of date: run scripts/generate-panel-xrc";
    }
}

TEST(GeneratedPanelXrcTest, ListsItCannotReadAreRefusedWithTheirLine)
{
    struct Case
    {
        const char* list;
        const char* error;
    };
    const Case cases[] = {
        { "", "the list is empty" },
        { "box \"A\"\n", "line 1: the list must start with \"panel NAME\"" },
        { "panel P\nbox \"A\"\nwheel X \"X\"\n", "line 3: unknown item \"wheel\"" },
        { "panel P\nbox \"A\"\nspin X \"X\" 0\n", "line 3: \"spin\" takes a name, a label and 2 more words" },
        { "# a comment\npanel P\ntext X \"X\"\n", "line 3: a field outside a box" },
    };
    for (const Case& c : cases) {
        wxString xrc;
        wxString error;
        EXPECT_FALSE(WritePanelXrc(wxString::FromUTF8(c.list), xrc, error)) << c.list;
        EXPECT_EQ(error, wxString::FromUTF8(c.error)) << c.list;
    }
}
