#include "tools/xrctext/XrcText.h"

#include <gtest/gtest.h>

#include <string>

// Element text leaves double quotes alone (the resources' labels are
// compared byte for byte); an attribute's value in double quotes must not.
TEST(XrcTextTest, TextAndAttributesQuoteWhatEndsThem)
{
    struct Case
    {
        const char* raw;
        const char* text;
        const char* attribute;
    };
    const Case cases[] = {
        { "", "", "" },
        { "Goals", "Goals", "Goals" },
        { "Goals & Assists", "Goals &amp; Assists", "Goals &amp; Assists" },
        { "<b>", "&lt;b&gt;", "&lt;b&gt;" },
        { "say \"hi\"", "say \"hi\"", "say &quot;hi&quot;" },
        // Already quoted text is quoted again: the writers take plain text.
        { "&amp;", "&amp;amp;", "&amp;amp;" },
        { "'Zürich'", "'Zürich'", "'Zürich'" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlText(c.raw), c.text) << c.raw;
        EXPECT_EQ(XmlAttribute(c.raw), c.attribute) << c.raw;
    }
    EXPECT_EQ(XrcNameAttribute("Edit\"Name"), " name=\"Edit&quot;Name\"");
}

// A comment of several lines keeps its later lines under the first's text.
TEST(XrcTextTest, TheHeadIndentsTheCommentsLaterLines)
{
    EXPECT_EQ(XrcHead("Made by a tool.\nRun it again."),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- Made by a tool.\n"
        "     Run it again. -->\n"
        "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n");
    EXPECT_EQ(XrcTail(), "</resource>\n");
}
