/*
 * Checks the exact text that the help's HTML tags write and that a tree of tags frees itself.
 * Trees are built from tags made with new: AddChild hands the child over to its parent and answers
 * it, so chained calls go one level deeper each time. The table test builds, writes and frees one
 * tree per case, and the second test counts destructions to prove the ownership.
 */
#include "editor/help/html/HTMLTag.h"
#include "editor/help/html/BodyTag.h"
#include "editor/help/html/FontTag.h"
#include "editor/help/html/HeadTag.h"
#include "editor/help/html/HeaderTag.h"
#include "editor/help/html/ListItemTag.h"
#include "editor/help/html/ListTag.h"
#include "editor/help/html/ParagraphTag.h"
#include "editor/help/html/SimpleTextTag.h"
#include "editor/help/html/TitleTag.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
wxString Written(const HTMLBaseTag& tag)
{
    wxString out;
    tag.Write(out);
    return out;
}

// Counts its destructions, to show that a root frees its whole tree.
class CountedTag : public HTMLBaseTag
{
public:
    explicit CountedTag(int& destroyed)
        : m_destroyed(destroyed)
    {
    }
    ~CountedTag() override { ++m_destroyed; }

private:
    // Refers to the test's own counter, which must outlive each tag that holds it.
    int& m_destroyed;
};

struct WriteCase
{
    const char* name;
    // Answers a new root that the caller must delete; the tags below belong to the root.
    std::function<HTMLBaseTag*()> build;
    const char* expected;
};
}

TEST(HTMLTagTest, EachTagWritesItsLinesExactly)
{
    const WriteCase cases[] = {
        { "html, body and paragraph: seven lines",
            [] {
                auto* page = new HTMLTag;
                // The second AddChild is called on the body, not on the page, so the paragraph
                // lands between the body's lines.
                page->AddChild(new BodyTag)->AddChild(new ParagraphTag(wxS("Hi")));
                return page;
            },
            "<html>\n<body>\n<p>\nHi\n</p>\n</body>\n</html>\n" },
        { "header level 3", [] { return new HeaderTag(3, wxS("Three")); }, "<h3>\nThree\n</h3>\n" },
        { "empty text keeps its line", [] { return new SimpleTextTag(wxS("p"), wxString()); },
            "<p>\n\n</p>\n" },
        { "text before children",
            [] {
                auto* item = new ListItemTag(wxS("first"));
                item->AddChild(new ParagraphTag(wxS("inner")));
                return item;
            },
            "<li>\nfirst\n<p>\ninner\n</p>\n</li>\n" },
        { "bare container writes only its children",
            [] {
                auto* container = new HTMLBaseTag;
                container->AddChild(new TitleTag(wxS("T")));
                container->AddChild(new HeadTag);
                return container;
            },
            "<title>\nT\n</title>\n<head>\n</head>\n" },
        { "font face and nothing escaped",
            [] {
                auto* font = new FontTag(wxS("dotum"));
                font->AddChild(new ListTag)->AddChild(new ListItemTag(wxS("a <b>&amp;</b> \"q\"")));
                return font;
            },
            "<font face=\"dotum\">\n<ul>\n<li>\na <b>&amp;</b> \"q\"\n</li>\n</ul>\n</font>\n" },
    };
    for (const WriteCase& c : cases) {
        // Deletes the derived tag through the base pointer, and with it the children, before the
        // next case.
        std::unique_ptr<HTMLBaseTag> tag(c.build());
        EXPECT_EQ(Written(*tag), wxString::FromUTF8(c.expected)) << c.name;
    }
}

TEST(HTMLTagTest, AddChildAnswersTheChildAndTheRootFreesEveryTagBelow)
{
    int destroyed = 0;
    {
        HTMLTag root;
        // AddChild answers the type it was given, so no cast is needed here.
        BodyTag* body = root.AddChild(new BodyTag);
        CountedTag* first = body->AddChild(new CountedTag(destroyed));
        first->AddChild(new CountedTag(destroyed))->AddChild(new CountedTag(destroyed));
        body->AddChild(new CountedTag(destroyed));
        // CountedTag doesn't override Write and has no text, so the four of them leave no line
        // between the body's own.
        EXPECT_EQ(Written(root), wxS("<html>\n<body>\n</body>\n</html>\n"));
        EXPECT_EQ(destroyed, 0);
    }
    // The four are first, the two nested one below the other under it, and its sibling. All went
    // with root at the end of the inner scope.
    EXPECT_EQ(destroyed, 4);
}
