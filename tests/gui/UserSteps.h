#ifndef VEX_TESTS_GUI_USERSTEPS_H
#define VEX_TESTS_GUI_USERSTEPS_H

#include "editor/base/DatabaseRecordPanel.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/SectionPanel.h"

#include <wx/string.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include <functional>

class DBRecordListCtrl;
class DatabaseRecord;
class InputScript;
class SearchPanel;
class wxMenuEvent;

// What a user does in the editor, as steps of an input script: each waits
// for what the user would see (a menu open, a dialog, a line listed, a
// control laid out) and then acts with real keys and clicks.
class UserSteps
{
public:
    UserSteps(InputScript& script, MainFrame& frame);
    ~UserSteps();

    UserSteps(const UserSteps&) = delete;
    UserSteps& operator=(const UserSteps&) = delete;

    // Alt and the menu's letter, then, once the menu is open, the item's.
    void ChooseMenuItem(const wxString& menuKey, const wxString& itemKey);
    // In a menu just opened, the letter of an item of its sub-menu, once
    // the sub-menu is open.
    void ChooseSubMenuItem(const wxString& itemKey);
    // In the chooser: clicks the first line, goes down to the database of
    // that name with the arrow key, and presses OK.
    void ChooseDatabase(const wxString& name);
    // In the chooser of Save As: the new database's name, then OK; done
    // when the database is saved.
    void NameAndSave(const wxString& name);
    // Types the text in the search box and presses Return, then clicks the
    // record's line and opens it with Return.
    void OpenFromSearch(std::function<wxString()> text, std::function<DatabaseRecord*()> record);
    // Clicks the item of the sections tree with that title.
    void ChooseSection(const wxString& title);
    // Clicks into a spin control of the panel shown, then, once it has the
    // keyboard, selects what it holds, types the text and leaves with Tab.
    void TypeInto(const char* control, std::function<wxString()> text);
    // Presses the search button of a record picker of the panel shown,
    // searches the text in the search dialog and opens the record's line
    // (a click, then Return).
    void PickRecord(const char* picker, std::function<wxString()> text, std::function<DatabaseRecord*()> record);
    // Presses an Edit button of a text kept per language and types the
    // text for every language of the dialog, then OK.
    void EditNames(const char* button, const wxString& text);
    // The save question of the main window (the toolkit's own message
    // box): given the keyboard, then answered with the keys.
    void AnswerSaveQuestion(const wxString& keys);

    // The control of that XRC name in the panel shown; null when none.
    template <class T> T* ShownControl(const char* name) const
    {
        DatabaseRecordPanel* panel = m_frame.GetSectionPanel()->GetCurrentPanel();
        return panel != nullptr ? dynamic_cast<T*>(panel->FindWindow(XRCID(name))) : nullptr;
    }

private:
    SearchPanel* Search() const;
    wxTreeItemId FindSectionItem(const wxString& title) const;
    static wxTreeItemId FindItem(wxTreeCtrl* tree, const wxTreeItemId& item, const wxString& title);
    static void ClickRow(DBRecordListCtrl* list, DatabaseRecord* record);
    void OpenSelectedRow(
        const wxString& what, std::function<DBRecordListCtrl*()> list, std::function<DatabaseRecord*()> record);
    static wxWindow* FirstTextOf(wxWindow* window);
    // Whether the keyboard is in the window or a window inside it.
    static bool HasFocus(const wxWindow* window);
    void OnMenuOpen(wxMenuEvent& event);

    InputScript& m_script;
    MainFrame& m_frame;
    wxWeakRef<MainFrame> m_bound;
    bool m_menuOpen = false;
};

#endif
