/*
 * Builds each of the editor's pages as a tree of tag objects and writes the tree out as one HTML
 * string. WriteEditorPage picks the page by section code, StartPage makes the frame and returns
 * the tag that receives the content, and the chosen writer appends its headings, paragraphs and
 * lists in reading order. The root tag owns everything below it, so the pointers passed between
 * these functions hold only while that root exists. No page is kept between calls, so the texts
 * are looked up again for each one.
 */
#include "editor/help/HelpPages.h"

#include "core/EditorIdentity.h"
#include "core/FourCC.h"
#include "core/SectionCodes.h"
#include "core/StringPlaceholder.h"
#include "editor/base/UILanguage.h"
#include "editor/help/html/BodyTag.h"
#include "editor/help/html/FontTag.h"
#include "editor/help/html/HTMLTag.h"
#include "editor/help/html/HeadTag.h"
#include "editor/help/html/HeaderTag.h"
#include "editor/help/html/ListItemTag.h"
#include "editor/help/html/ListTag.h"
#include "editor/help/html/ParagraphTag.h"
#include "editor/help/html/TitleTag.h"

#include <wx/intl.h>

#include <initializer_list>

namespace {
// A translated text with its numbered placeholders filled in order.
wxString Text(const wxString& translated, std::initializer_list<wxString> values = {})
{
    wxString text = translated;
    // The first value goes to placeholder 1, the next to 2: in the opening About paragraph the
    // application name is 1 and the game name 2. The number, not the position, ties a value to its
    // place, so a translation may reorder them. Add a new value at the end of a list, or the later
    // numbers shift.
    int number = 1;
    for (const wxString& value : values)
        ReplaceStringPlaceholder(text, value, number++);
    return text;
}

wxString ForumLink()
{
    // The address is both the target and the visible text. Passed to Text as a value, it reaches
    // the page as a working link because the tags write their text unescaped.
    const wxString address = GetEditingForumAddress();
    return wxS("<a href=\"") + address + wxS("\">") + address + wxS("</a>");
}

// The page's root with its head and title; answers the tag that takes the
// content (the body, or the Korean font inside it).
HTMLBaseTag* StartPage(HTMLTag& page, const wxString& title, int uiLanguage)
{
    // AddChild returns the tag just added, so the title lands inside the head and not beside it.
    page.AddChild(new HeadTag)->AddChild(new TitleTag(title));
    HTMLBaseTag* content = page.AddChild(new BodyTag);
    // Korean adds a level to the tree: html, body, font, content. Returning the font tag instead
    // of the body sets the heading and all that the writer adds later in that face.
    if (uiLanguage == kLanguageKorean)
        content = content->AddChild(new FontTag(wxS("dotum")));
    content->AddChild(new HeaderTag(2, title));
    return content;
}

void AddList(HTMLBaseTag& content, std::initializer_list<wxString> items)
{
    // Each item is copied into a tag of its own, so the caller's temporary strings need not
    // outlive the call. Placeholders must be filled by Text beforehand.
    ListTag* list = content.AddChild(new ListTag);
    for (const wxString& item : items)
        list->AddChild(new ListItemTag(item));
}

void WriteAbout(HTMLBaseTag& page)
{
    // The English text is the key by which the translation is found, including the notes inside
    // the placeholders. Changing it here leaves the paragraph untranslated until the catalogues
    // carry the new key.
    page.AddChild(
        new ParagraphTag(Text(_("[%string#1 - editor application name eg. Vex 2008 Data Editor] is a "
                                "powerful editing tool for the [%string#2 - game name eg. Talvane 2008] "
                                "database."),
            { GetApplicationName(), GetGameName() })));
    page.AddChild(
        new ParagraphTag(Text(_("For the best performance, use [%string#1 - editor application name] on a "
                                "high-end machine with at least 512MB of memory."),
            { GetApplicationName() })));
    page.AddChild(
        new ParagraphTag(Text(_("Because of the amount of data in the [%string#1 - game name] databases, "
                                "the editor may be slow on low-end systems."),
            { GetGameName() })));
    page.AddChild(
        new ParagraphTag(Text(_("To learn more about editing, visit the Quillhaven editing forum at "
                                "[%string#1 - link to the editing forum]."),
            { ForumLink() })));
}

void WriteIntroduction(HTMLBaseTag& page)
{
    // Topics are level 4 headings under the level 2 page title. Only the last paragraph goes
    // through Text, as the others have no placeholders.
    page.AddChild(new HeaderTag(4, _("Loading the database")));
    page.AddChild(new ParagraphTag(_(
        "Choose File -> Load Database to see the installed databases. At first only the Default database is "
        "listed; the databases you save later are listed too. The details of the selected database are shown "
        "beside the list.")));
    page.AddChild(new HeaderTag(4, _("Saving the database")));
    page.AddChild(new ParagraphTag(_("Save Database replaces the loaded database; Save Database As saves it "
                                     "to a new location. The Default "
                                     "database cannot be replaced, so it must be saved as a new database.")));
    page.AddChild(new ParagraphTag(_("The Save Database dialog asks for the database's details. The Name "
                                     "identifies the database in the game "
                                     "and in the editor, and must be unique.")));
    page.AddChild(new HeaderTag(4, _("Searching")));
    page.AddChild(new ParagraphTag(_(
        "After loading, the Search section replaces the main part of the window. Choose the type of item in "
        "Sections, type a name and press Enter for a list of the matching items.")));
    page.AddChild(
        new ParagraphTag(_("The Search item in Recent Items returns to the Search section at any time.")));
    page.AddChild(new HeaderTag(4, _("Editing")));
    page.AddChild(new ParagraphTag(_("Double-click an item in the results to edit it in the main part of the "
                                     "window; it is added to Recent "
                                     "Items.")));
    page.AddChild(new HeaderTag(4, _("Options")));
    page.AddChild(new ParagraphTag(
        _("The Options dialog trades the speed of loading and saving against the data you can edit. Without "
          "Load "
          "All Languages the names of clubs, competitions and other items cannot be changed.")));
    page.AddChild(new ParagraphTag(
        _("Without Load Playing Histories and Load Non Playing Histories those histories cannot be viewed or "
          "edited, but loading and saving become much faster.")));
    page.AddChild(new HeaderTag(4, _("Other Questions or Problems")));
    page.AddChild(
        new ParagraphTag(Text(_("For questions this introduction does not answer, visit the Quillhaven "
                                "editing forum at [%string#1 - link to the editing forum]."),
            { ForumLink() })));
}

void WriteDisclaimer(HTMLBaseTag& page)
{
    page.AddChild(
        new ParagraphTag(Text(_("You use [%string#1 - editor application name] at your own risk. Neither "
                                "the publisher nor the maker of [%string#1 - editor application name] "
                                "accepts any liability for any loss or damage arising from its use."),
            { GetApplicationName() })));
    page.AddChild(
        new ParagraphTag(Text(_("The restrictions on the use of the [%string#1 - game name] database are "
                                "set out in the Legal Notices."),
            { GetGameName() })));
}

void WriteLegalNotices(HTMLBaseTag& page)
{
    // Fetched once, as the texts below use the short name, the game name and the family name more
    // than once.
    const wxString shortName = GetGameShortName();
    const wxString game = GetGameName();
    const wxString family = GetGameFamilyName();
    page.AddChild(new HeaderTag(4, _("Rights and trade marks")));
    page.AddChild(
        new ParagraphTag(Text(_("All rights in [%string#1 - game name with year] and in its database, "
                                "including the rights in its data, belong to Corvelle. The publisher uses "
                                "the database under licence from Corvelle."),
            { game })));
    // The family name must come before the short name in the list, to match numbers 1 and 2 in the
    // text.
    page.AddChild(
        new ParagraphTag(Text(_("[%string#1 - game family name] and [%string#2 - game short name] are "
                                "trade marks of Corvelle."),
            { family, shortName })));
    page.AddChild(new ParagraphTag(
        Text(_("The [%string#1 - game name with year] database may be used only:"), { game })));
    AddList(page,
        { Text(_("inside [%string#1 - game name with year];"), { game }),
            _("for home, non-commercial and personal use;"),
            _("as the terms of the game's licence allow.") });
    page.AddChild(new ParagraphTag(_("Corvelle keeps every right over:")));
    AddList(page,
        { Text(_("patches and updates of [%string#1 - game short name];"), { shortName }),
            Text(_("demos of [%string#1 - game short name];"), { shortName }),
            _("unofficial cheats and changes to the game.") });
    page.AddChild(new ParagraphTag(_("Corvelle gives no warranty that:")));
    AddList(page,
        { _("the names in the game's data are accurate or complete;"),
            _("the statistics in the game's data are accurate or complete.") });
    page.AddChild(
        new ParagraphTag(Text(_("People and organisations named in the [%string#1 - game family name] "
                                "database who object to the way they are shown may write to Corvelle, "
                                "which will consider every objection and change the data where it is "
                                "right to do so."),
            { family })));
    page.AddChild(new ParagraphTag(
        Text(_("(c) Corvelle [%string#1 - release year]. All rights reserved."), { GetYearText() })));
}
}

wxString GetEditingForumAddress()
{
    // The address is a build-time macro read as UTF-8; FromUTF8 gives an empty string if the bytes
    // are not valid UTF-8.
    return wxString::FromUTF8(VEX_EDITING_FORUM_URL);
}

wxString WriteEditorPage(uint32_t sectionCode, int uiLanguage)
{
    // The root lives on the stack, so the whole tree is freed on return; the HTML survives because
    // it is written to a separate string.
    HTMLTag page;
    // StartPage runs before the writer that takes its result, so the heading precedes the content.
    // uiLanguage affects only the font; the language of the words comes from the translation
    // lookup.
    if (sectionCode == vex::Section::kEditorHelp)
        WriteIntroduction(*StartPage(page, _("Introduction"), uiLanguage));
    else if (sectionCode == vex::Section::kEditorLegalNotices)
        WriteLegalNotices(*StartPage(page, _("Corvelle Legal Notices"), uiLanguage));
    else if (sectionCode == vex::Section::kEditorDisclaimer)
        WriteDisclaimer(*StartPage(page, _("Disclaimer"), uiLanguage));
    else
        WriteAbout(*StartPage(page, _("About the Editor"), uiLanguage));
    wxString html;
    page.Write(html);
    return html;
}
