/*
 * Checks WritePanelXrc from both sides: a list it cannot read must give false and an exact
 * message, and a good list must give a resource with the right head, nesting and quoting. The
 * lists are written inline and the path is passed along as text, which the resource's comment
 * repeats. Good output is checked by fragments, so the layout between them is left open.
 */
#include "tools/panelxrc/PanelLayout.h"

#include <gtest/gtest.h>

TEST(PanelLayoutTest, ListsItCannotReadAreRefusedWithTheirLine)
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
        { "panel P\nbox \"A\" 9\n", "line 2: a box takes 1 to 6 columns" },
        { "panel P\npage \"A\"\n", "line 2: a page outside a notebook" },
        { "panel P\nbox \"A\"\nbuttons Add\n", "line 3: \"buttons\" takes names each with a label" },
        { "panel P\nbox \"A\"\nsortedlist L \"Year\"\n",
            "line 3: \"sortedlist\" takes a name, headers, properties and widths" },
        { "panel P\nbox \"A\"\nspins 0 20\n", "line 3: \"spins\" takes a minimum, a maximum and names" },
        { "panel P\nlayoutonly Q\nbox \"A\"\ntext X \"X\"\n",
            "\"layoutonly\" names Q, which the list does not make" },
    };
    for (const Case& c : cases) {
        wxString xrc;
        wxString error;
        // Expectations rather than assertions, so one wrong case does not hide those after it; the
        // list is printed to tell which one failed.
        EXPECT_FALSE(WritePanelXrc(wxString::FromUTF8(c.list), "panels/test/P.fields", xrc, error)) << c.list;
        EXPECT_EQ(error, wxString::FromUTF8(c.error)) << c.list;
    }
}

// The comment names the list by the path it was given, the one a developer
// edits; the panel is named by its list's first line.
TEST(PanelLayoutTest, TheResourceNamesItsListAndItsPanel)
{
    wxString xrc;
    wxString error;
    ASSERT_TRUE(WritePanelXrc("panel ClubDetailsPanel\nbox \"Details\"\ntext Name \"Name\"\n",
        "panels/clubs/ClubDetailsPanel.fields", xrc, error))
        << error;
    EXPECT_TRUE(xrc.StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<!-- Written by tools/panelxrc from panels/clubs/ClubDetailsPanel.fields: "
                               "change the list and run the tool, never this file. -->\n"))
        << xrc;
    // The line breaks and leading spaces belong to the match: they pin the panel as an object
    // directly inside the resource.
    EXPECT_NE(xrc.Find("\n  <object class=\"wxPanel\" name=\"ClubDetailsPanel\">\n"), wxNOT_FOUND) << xrc;
    EXPECT_TRUE(xrc.EndsWith("  </object>\n</resource>\n")) << xrc;
}

// Whatever a list's words hold comes out as well-formed XML: the texts as
// element content, the names as attribute values, letters outside ASCII
// as they were.
TEST(PanelLayoutTest, TextsAndNamesAreQuoted)
{
    const char* const list = R"(panel P&Q
notebook Pages
page Tab<1> "Goals & <Assists>"
box "Fees & Wages"
text Fee&Wage "Fee & Wage"
langtext A>B "A > B"
label Total "Summe für Länder"
buttons Add&More "Add & More"
list Lines "Year|<Club>" "year,club" "60,200"
)";
    wxString xrc;
    wxString error;
    // FromUTF8 keeps the "ü" and "ä" intact whatever the locale, which a plain conversion from
    // char would depend on.
    ASSERT_TRUE(WritePanelXrc(wxString::FromUTF8(list), "panels/test/P&Q.fields", xrc, error)) << error;
    // Even ">" is expected escaped, though XML seldom demands it. The langtext named A>B is looked
    // for through its button, whose name puts "Edit" in front.
    const char* const expected[] = {
        "from panels/test/P&Q.fields:", // a comment holds '&' as it is
        "<object class=\"wxPanel\" name=\"P&amp;Q\">",
        "<object class=\"wxPanel\" name=\"Tab&lt;1&gt;\">",
        "<label>Goals &amp; &lt;Assists&gt;</label>",
        "<label>Fees &amp; Wages</label>",
        "<object class=\"wxTextCtrl\" name=\"Fee&amp;Wage\" subclass=\"EditorTextCtrl\"/>",
        "<label>Fee &amp; Wage</label>",
        "<label>Summe für Länder</label>",
        "<object class=\"wxButton\" name=\"EditA&gt;B\">",
        "<object class=\"wxButton\" name=\"Add&amp;More\"><label>Add &amp; More</label></object>",
        "<Headers>Year|&lt;Club&gt;</Headers>",
    };
    // Each fragment is searched for on its own, so their order is not checked.
    for (const char* fragment : expected)
        EXPECT_NE(xrc.Find(wxString::FromUTF8(fragment)), wxNOT_FOUND) << fragment << "\n" << xrc;
}
