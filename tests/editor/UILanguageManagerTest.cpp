/*
 * Runs UILanguageManager against a temporary data folder to check which interface languages it
 * offers and what switching does. A test writes compiled catalogues under the folder, has the
 * manager load it, then selects a language by its stored number. The outcome is read back both
 * from the manager and through wxGetTranslation, whose catalogues are shared by the whole process.
 * Catalogues therefore have to be written before Load, and the manager released once a test is
 * over.
 */
#include "editor/base/UILanguageManager.h"
#include "gui/MoFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/intl.h>

namespace {
// An "editor data" folder with the catalogues asked for; every test leaves
// English in force.
class UILanguageManagerTest : public ::testing::Test
{
protected:
    // Some tests end with Danish or Korean selected, and that translation would carry into the
    // next test of the process. One test also calls Release itself, so a second call has to be
    // harmless.
    void TearDown() override { m_manager.Release(); }

    wxString DataFolder() const { return wxString::FromUTF8(m_data.Path()) + wxS("/"); }

    void AddCatalogue(const std::string& code, const std::string& translation)
    {
        // A failed ASSERT here leaves this helper only; the test that called it carries on.
        ASSERT_TRUE(WriteMoFile(m_data.MakeFolder("languages/" + code) + "/data editor.mo",
            { { "Loading the database", translation } }));
    }

    std::vector<int> Offered() const
    {
        std::vector<int> languages;
        // Keeps the manager's own order, so comparing with a vector checks order, count and
        // duplicates at once.
        for (size_t i = 0; i < m_manager.GetCount(); ++i)
            languages.push_back(m_manager.GetAt(i)->GetLanguage());
        return languages;
    }

    // Declared before the manager, so the folder is destroyed after it.
    TempFolder m_data;
    UILanguageManager m_manager;
};
}

TEST(UILanguageNumbersTest, StoredNumbersMapExplicitlyToTheToolkitsLanguages)
{
    // The stored numbers are an older toolkit's: in this one they name other
    // languages, so handing them over unmapped would pick the wrong locale.
    EXPECT_NE(int(wxLANGUAGE_DANISH), 53);
    EXPECT_NE(int(wxLANGUAGE_ENGLISH), 56);
    EXPECT_NE(int(wxLANGUAGE_KOREAN), 121);
    // The last two rows are refusals: a toolkit number passed as if it were a stored one gives
    // unknown, and so does a negative number.
    const struct
    {
        int stored;
        int toolkit;
    } cases[] = {
        { 0, wxLANGUAGE_DEFAULT },
        { 53, wxLANGUAGE_DANISH },
        { 56, wxLANGUAGE_ENGLISH },
        { 121, wxLANGUAGE_KOREAN },
        { int(wxLANGUAGE_DANISH), wxLANGUAGE_UNKNOWN },
        { -1, wxLANGUAGE_UNKNOWN },
    };
    for (const auto& c : cases)
        EXPECT_EQ(UILanguageManager::ToToolkitLanguage(c.stored), c.toolkit) << c.stored;

    // Going back, whatever is not Danish or Korean becomes 56, German and unknown included. The
    // stored numbers 53 and 121 are no toolkit input either, so they also give 56 instead of
    // passing through.
    const struct
    {
        int toolkit;
        int stored;
    } back[] = {
        { wxLANGUAGE_DANISH, 53 },
        { wxLANGUAGE_KOREAN, 121 },
        { wxLANGUAGE_ENGLISH, 56 },
        { wxLANGUAGE_ENGLISH_UK, 56 },
        { wxLANGUAGE_GERMAN, 56 },
        { wxLANGUAGE_UNKNOWN, 56 },
        { 53, 56 },
        { 121, 56 },
    };
    for (const auto& c : back)
        EXPECT_EQ(UILanguageManager::FromToolkitLanguage(c.toolkit), c.stored) << c.toolkit;
}

TEST_F(UILanguageManagerTest, WithoutCataloguesOnlyEnglishIsOfferedAndDanishIsIgnored)
{
    m_manager.Load(DataFolder());
    EXPECT_EQ(Offered(), std::vector<int> { 56 });
    EXPECT_EQ(m_manager.GetAt(0)->GetName(), wxS("English"));
    EXPECT_EQ(m_manager.GetAt(0)->GetGameLanguageNumber(), 8);
    // One past the end of the list gives null, as does looking up a language that is not offered.
    EXPECT_EQ(m_manager.GetAt(1), nullptr);
    EXPECT_EQ(m_manager.FindLanguage(53), nullptr);

    // Danish has no catalogue here, so the request leaves English selected.
    m_manager.SetLanguage(53);
    EXPECT_EQ(m_manager.GetCurrentLanguage(), 56);
    EXPECT_EQ(m_manager.GetGameLanguageNumber(), 8);
    // With no catalogue holding the text, wxGetTranslation returns the text it was given.
    EXPECT_EQ(wxGetTranslation(wxS("Loading the database")), wxS("Loading the database"));
}

TEST_F(UILanguageManagerTest, ADanishCatalogueIsOfferedAndSwitchingToItTranslates)
{
    AddCatalogue("da", "Indl\u00e6sning af databasen");
    m_manager.Load(DataFolder());
    // English comes first and needs no catalogue.
    EXPECT_EQ(Offered(), (std::vector<int> { 56, 53 }));
    EXPECT_EQ(m_manager.FindLanguage(53)->GetName(), wxS("Danish"));

    m_manager.SetLanguage(53);
    EXPECT_EQ(m_manager.GetCurrentLanguage(), 53);
    EXPECT_EQ(m_manager.GetGameLanguageNumber(), 32);
    EXPECT_EQ(
        wxGetTranslation(wxS("Loading the database")), wxString::FromUTF8("Indl\u00e6sning af databasen"));

    // A refused switch keeps the language in force, 53, and does not fall back to 56.
    m_manager.SetLanguage(121);
    EXPECT_EQ(m_manager.GetCurrentLanguage(), 53) << "Korean is not on offer";

    m_manager.Release();
    EXPECT_EQ(m_manager.GetCurrentLanguage(), 56);
    EXPECT_EQ(wxGetTranslation(wxS("Loading the database")), wxS("Loading the database"));
}

TEST_F(UILanguageManagerTest, BothCataloguesAreOfferedInTheirOrder)
{
    // Korean is written before Danish, yet 53 is expected ahead of 121: the order does not follow
    // the order of creation.
    AddCatalogue("ko", "\ub370\uc774\ud130\ubca0\uc774\uc2a4 \ub85c\ub529");
    AddCatalogue("da", "Indl\u00e6sning af databasen");
    // A catalogue under another name or code offers nothing.
    ASSERT_TRUE(WriteMoFile(m_data.MakeFolder("languages/de") + "/data editor.mo", {}));
    ASSERT_TRUE(WriteMoFile(m_data.MakeFolder("languages/da") + "/editor.mo", {}));
    m_manager.Load(DataFolder());
    EXPECT_EQ(Offered(), (std::vector<int> { 56, 53, 121 }));

    m_manager.SetLanguage(121);
    EXPECT_EQ(m_manager.GetCurrentLanguage(), 121);
    EXPECT_EQ(m_manager.GetGameLanguageNumber(), 17);
    EXPECT_EQ(wxGetTranslation(wxS("Loading the database")),
        wxString::FromUTF8("\ub370\uc774\ud130\ubca0\uc774\uc2a4 \ub85c\ub529"));

    // Loading again rebuilds the list rather than adding to it.
    m_manager.Load(DataFolder());
    EXPECT_EQ(Offered(), (std::vector<int> { 56, 53, 121 }));
}

TEST_F(UILanguageManagerTest, TheSystemLanguageCountsAsEnglishUnlessDanishOrKorean)
{
    m_manager.Load(DataFolder());
    // Stored 0 stands for the system's language; the manager reports the language it settled on,
    // 56, and not the 0 it was given.
    m_manager.SetLanguage(0);
    // The tests run in the C locale: neither Danish nor Korean.
    EXPECT_EQ(m_manager.GetCurrentLanguage(), 56);
    EXPECT_EQ(m_manager.GetGameLanguageNumber(), 8);
}
