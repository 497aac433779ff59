/*
 * Checks the HTML that WriteEditorPage answers for a section code and a language. The tests go
 * from choosing the page, through its names, link and filled placeholders, to the font wrapper
 * that Korean adds. They work on the page as plain text, so they depend on the line breaks between
 * tags as much as on the tags.
 */
#include "core/FourCC.h"
#include "core/FourCCText.h"
#include "editor/base/UILanguage.h"
#include "editor/help/HelpPages.h"

#include <gtest/gtest.h>

namespace {
const int kLanguages[] = { kLanguageEnglish, kLanguageDanish, kLanguageKorean };
const uint32_t kSections[] = { vex::FourCC("edta"), vex::FourCC("edth"), vex::FourCC("edtl"),
    vex::FourCC("edtd"), vex::FourCC("NULL"), vex::FourCC("name") };

// The text of the page's first level-2 heading.
wxString Heading(const wxString& page)
{
    const int start = page.Find(wxS("<h2>\n"));
    // A page without such a heading gives an empty string, which fails the comparison with a named
    // heading.
    if (start == wxNOT_FOUND)
        return wxString();
    // The 5 skips the four characters of the tag and its line break, so "<h2>\nDisclaimer\n"
    // leaves "Disclaimer" as the first line.
    const wxString rest = page.Mid(start + 5);
    return rest.BeforeFirst('\n');
}
}

TEST(HelpPagesTest, SectionCodesChooseThePageAndAnyOtherCodeShowsAbout)
{
    const struct
    {
        const char* code;
        const char* heading;
    } cases[] = {
        { "edta", "About the Editor" },
        { "edth", "Introduction" },
        { "edtl", "Corvelle Legal Notices" },
        { "edtd", "Disclaimer" },
        { "NULL", "About the Editor" },
        { "xxxx", "About the Editor" },
    };
    for (const auto& c : cases) {
        // The code is made from text at run time here, so the unknown "xxxx" goes the same way as
        // the real ones.
        const uint32_t code = FourCharCodeFromString(wxString::FromUTF8(c.code));
        const wxString page = WriteEditorPage(code, kLanguageEnglish);
        EXPECT_EQ(Heading(page), wxString::FromUTF8(c.heading)) << c.code;
        // The title must repeat the heading, each on a line of its own.
        EXPECT_TRUE(page.Contains(wxS("<title>\n") + wxString::FromUTF8(c.heading) + wxS("\n</title>")))
            << c.code;
    }
}

TEST(HelpPagesTest, AboutCarriesTheApplicationAndGameNamesAndTheForumLink)
{
    const wxString page = WriteEditorPage(vex::FourCC("edta"), kLanguageEnglish);
    EXPECT_TRUE(page.Contains(wxS("<p>\nVex 2008 Data Editor is a powerful editing tool for the Talvane 2008 "
                                  "database.\n</p>")))
        << page;
    const wxString forum = GetEditingForumAddress();
    EXPECT_TRUE(forum.StartsWith(wxS("https://")));
    // The address has to appear twice, as the link's target and as its visible text.
    EXPECT_TRUE(page.Contains(wxS("<a href=\"") + forum + wxS("\">") + forum + wxS("</a>"))) << page;
}

TEST(HelpPagesTest, EveryPlaceholderOfEveryPageIsFilled)
{
    for (int language : kLanguages)
        for (uint32_t section : kSections) {
            const wxString page = WriteEditorPage(section, language);
            // The opening part of a placeholder is enough to find one left unfilled, whatever its
            // number.
            EXPECT_FALSE(page.Contains(wxS("[%string#"))) << page;
            EXPECT_TRUE(page.StartsWith(wxS("<html>\n<head>\n<title>\n")));
            EXPECT_TRUE(page.EndsWith(wxS("</body>\n</html>\n")));
        }
    const wxString legal = WriteEditorPage(vex::FourCC("edtl"), kLanguageEnglish);
    for (const wxChar* name : { wxS("Vex"), wxS("Talvane 2008"), wxS("Talvane"), wxS("2007") })
        EXPECT_TRUE(legal.Contains(name)) << name;
}

TEST(HelpPagesTest, KoreanWrapsTheWholeContentInTheDotumFontAndNothingElseDoes)
{
    for (uint32_t section : kSections) {
        const wxString korean = WriteEditorPage(section, kLanguageKorean);
        // Taken from the Korean page itself, so the check below also ties the title to the first
        // heading.
        const wxString title = Heading(korean);
        EXPECT_TRUE(korean.StartsWith(wxS("<html>\n<head>\n<title>\n") + title
            + wxS("\n</title>\n</head>\n<body>\n"
                  "<font face=\"dotum\">\n<h2>\n")))
            << korean;
        EXPECT_TRUE(korean.EndsWith(wxS("</font>\n</body>\n</html>\n")));
        for (int other : { kLanguageEnglish, kLanguageDanish, kLanguageSystemDefault }) {
            const wxString page = WriteEditorPage(section, other);
            EXPECT_FALSE(page.Contains(wxS("<font")));
            // Replace changes the string in place, so each comparison starts from a fresh copy.
            wxString unwrapped = korean;
            // The line break goes with the tag, or an empty line would stay behind and the pages
            // would differ.
            unwrapped.Replace(wxS("<font face=\"dotum\">\n"), wxString());
            unwrapped.Replace(wxS("</font>\n"), wxString());
            // Equality shows that the font lines are the only difference, so the text is the same
            // in these languages.
            EXPECT_EQ(unwrapped, page);
        }
    }
}
