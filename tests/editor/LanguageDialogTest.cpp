/*
 * Checks the typed client data holder and the dialog that takes one text per language. The dialog
 * tests add rows through AddText, find the text controls among the dialog's children, and read the
 * values back with GetText. Languages are told apart by pointer, and the fixture owns them for
 * longer than any dialog in a test body lives. The last test swaps the global XRC resource for a
 * while and must put it back before it ends.
 */
#include "editor/base/TemplateClientData.h"
#include "editor/controls/LanguageDialog.h"
#include "gui/ControlFixture.h"
#include "gui/GuiTestHelpers.h"
#include "world/Language.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <vector>

namespace {
class LanguageDialogTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        for (const char* name : { "English", "Dansk", "Korean" }) {
            // Each language is allocated on its own, so the pointers handed out by L stay valid
            // however the vector grows.
            m_languages.push_back(std::make_unique<Language>());
            m_languages.back()->SetName(wxString::FromUTF8(name));
        }
    }

    Language* L(size_t i) { return m_languages[i].get(); }

    std::vector<std::unique_ptr<Language>> m_languages;
};

std::vector<wxTextCtrl*> TextRows(const wxDialog& dialog)
{
    std::vector<wxTextCtrl*> rows;
    // Looks only at direct children, which wxWidgets keeps in the order they were created, so the
    // rows come in the order of the AddText calls.
    for (wxWindow* child : dialog.GetChildren())
        if (auto* text = dynamic_cast<wxTextCtrl*>(child))
            rows.push_back(text);
    return rows;
}
}

TEST(TemplateClientDataTest, FindAnswersOnlyForItsOwnType)
{
    // All three hold a 7, so only the type of the holder can decide what Find answers.
    TemplateClientData<int> number(7);
    TemplateClientData<unsigned char> code(7);
    wxStringClientData text(wxS("7"));
    EXPECT_EQ(*TemplateClientData<int>::Find(&number), 7);
    EXPECT_EQ(TemplateClientData<int>::Find(&code), nullptr);
    EXPECT_EQ(TemplateClientData<int>::Find(&text), nullptr);
    EXPECT_EQ(TemplateClientData<int>::Find(nullptr), nullptr);
    EXPECT_EQ(*TemplateClientData<unsigned char>::Find(&code), 7);
}

TEST_F(LanguageDialogTest, EachLanguageGetsARowAndGivesBackItsFirstRowsText)
{
    LanguageDialog dialog(m_frame);
    dialog.AddText(L(0), wxS("Forest Rangers"));
    dialog.AddText(L(1), wxString());
    // A second row for the same language: it is shown, but GetText must go on answering from the
    // first.
    dialog.AddText(L(0), wxS("second row of English"));

    const std::vector<wxTextCtrl*> rows = TextRows(dialog);
    ASSERT_EQ(rows.size(), 3u);
    for (wxTextCtrl* row : rows) {
        EXPECT_EQ(row->GetName(), wxS("text"));
        EXPECT_GE(row->GetSize().x, 250) << "however short the text";
    }
    std::vector<wxString> labels;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child);
            label != nullptr && label->GetName() == wxS("staticText"))
            labels.push_back(label->GetLabel());
    EXPECT_EQ(labels, (std::vector<wxString> { wxS("English"), wxS("Dansk"), wxS("English") }));

    // The text is changed in the control itself, so GetText has to read the control and not a copy
    // kept from AddText.
    rows[1]->ChangeValue(wxS("Skovens Vogtere"));
    EXPECT_EQ(dialog.GetText(L(0)), wxS("Forest Rangers"));
    EXPECT_EQ(dialog.GetText(L(1)), wxS("Skovens Vogtere"));
    EXPECT_EQ(dialog.GetText(L(2)), wxString()) << "a language without a row";
    rows[1]->ChangeValue(wxString());
    EXPECT_EQ(dialog.GetText(L(1)), wxString());

    EXPECT_NE(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK)), nullptr) << "the confirming button";
    dialog.Show();
    TakeScreenshotIfAsked(wxS("language-dialog"));
}

TEST_F(LanguageDialogTest, ALayoutWithoutTheGridTakesNoRows)
{
    // For this test the dialog's resource has another layout.
    wxXmlResource* fixtureResource = wxXmlResource::Set(new wxXmlResource);
    wxXmlResource::Get()->InitAllHandlers();
    // The result is kept and checked at the end, because an ASSERT here would return with the
    // fixture's resource still replaced.
    const bool loaded = LoadResourceText(wxS(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="LanguageDialog">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="wxButton" name="wxID_OK"><label>OK</label></object>
      </object>
    </object>
  </object>
</resource>)"));
    // Both start with values that the checks below reject, so they pass only if the dialog really
    // answered.
    size_t rows = 1;
    wxString text = wxS("unread");
    {
        LanguageDialog dialog(m_frame);
        dialog.AddText(L(0), wxS("lost"));
        rows = TextRows(dialog).size();
        text = dialog.GetText(L(0));
    }
    // Set returns the resource it replaces, which here is the temporary one, so it can be deleted
    // at once. The dialog is already gone, as its block has ended.
    delete wxXmlResource::Set(fixtureResource);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(rows, 0u);
    EXPECT_EQ(text, wxString());
}
