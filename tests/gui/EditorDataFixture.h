#ifndef VEX_TESTS_GUI_EDITORDATAFIXTURE_H
#define VEX_TESTS_GUI_EDITORDATAFIXTURE_H

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

// A temporary "editor data" folder whose entries link to those of the
// source tree's resources, a working folder below its parent, and a fresh
// XRC resource object. LoadResources runs the application's start-up
// loading from there. After each test the interface language is English
// again and the preferred language 0.
class EditorDataFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Full path of the "editor data" folder, ending with a separator.
    wxString DataFolder() const;
    // A "data editor" catalogue for a language code ("da", "ko").
    void AddCatalogue(
        const std::string& code, const std::vector<std::pair<std::string, std::string>>& translations);
    // A file of the given text in the "editor data" folder.
    void AddFile(const std::string& name, const std::string& text);
    // EditorApplication::LoadResources, started from the working folder.
    bool LoadResources();

    TempFolder m_root;
    wxString m_start;
};

#endif
