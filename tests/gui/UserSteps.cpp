/*
 * Turns what a user does in the editor into steps of an InputScript. The methods that add steps
 * return at once; the steps' functions run later, from the script's timer, and so look dialogs and
 * controls up again each time instead of keeping pointers. A typical action is split in two: one
 * step clicks, and the next waits until the click has had its effect before it types. This object
 * and the frame must outlive the script's run, because the steps refer to them.
 */
#include "gui/UserSteps.h"

#include "database/Database.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/LanguageDialog.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "editor/frame/SectionsTreeCtrl.h"
#include "editor/search/DBRecordListCtrl.h"
#include "editor/search/SearchDialog.h"
#include "editor/search/SearchPanel.h"
#include "editor/search/SearchRecordPanel.h"
#include "gui/GuiTestHelpers.h"
#include "gui/InputScript.h"
#include "gui/RealInput.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

UserSteps::UserSteps(InputScript& script, MainFrame& frame)
    : m_script(script)
    , m_frame(frame)
    , m_bound(&frame)
{
    frame.Bind(wxEVT_MENU_OPEN, &UserSteps::OnMenuOpen, this);
}

UserSteps::~UserSteps()
{
    // The binding points to this object, so it must come off a frame that lives longer.
    if (m_bound)
        m_bound->Unbind(wxEVT_MENU_OPEN, &UserSteps::OnMenuOpen, this);
}

void UserSteps::OnMenuOpen(wxMenuEvent& event)
{
    m_menuOpen = true;
    // Lets the event go on to other handlers, which would otherwise not learn that a menu opened.
    event.Skip();
}

void UserSteps::ChooseSubMenuItem(const wxString& itemKey)
{
    m_script.Then(
        wxS("the sub-menu"), [this] { return m_menuOpen; },
        [this, itemKey] {
            m_menuOpen = false;
            RealInput::Keys(itemKey);
        });
}

SearchPanel* UserSteps::Search() const
{
    // The cast gives null while the frame shows another kind of panel, which the waiting steps
    // take as not ready yet.
    auto* panel = dynamic_cast<SearchRecordPanel*>(m_frame.GetSectionPanel()->GetCurrentPanel());
    return panel != nullptr ? panel->GetSearchPanel() : nullptr;
}

void UserSteps::ChooseMenuItem(const wxString& menuKey, const wxString& itemKey)
{
    m_script.Then(wxS("open the menu ") + menuKey, [this, menuKey] {
        // Cleared before the key is sent, so that an earlier menu's opening does not satisfy the
        // next step.
        m_menuOpen = false;
        RealInput::FocusWindowOf(&m_frame);
        RealInput::Keys(wxS("alt+") + menuKey);
    });
    m_script.Then(
        wxS("choose the item ") + itemKey, [this] { return m_menuOpen; },
        [itemKey] { RealInput::Keys(itemKey); });
}

void UserSteps::ChooseDatabase(const wxString& name)
{
    m_script.Then(
        wxS("the chooser lists ") + name,
        [this, name] {
            auto* chooser = OpenModalDialog<SelectDatabaseDialog>();
            auto* list = chooser != nullptr ? dynamic_cast<wxListBox*>(chooser->FindWindow(XRCID("DatabaseList")))
                                            : nullptr;
            // The list is null until the chooser is open. Settled is asked first, so FindString is
            // reached just when it answered true.
            return m_script.Settled(list) && list->FindString(name) != wxNOT_FOUND;
        },
        [name] {
            auto* chooser = OpenModalDialog<SelectDatabaseDialog>();
            auto* list = dynamic_cast<wxListBox*>(chooser->FindWindow(XRCID("DatabaseList")));
            RealInput::FocusWindowOf(chooser);
            // The click near the top picks the first line and gives the list the keyboard; a name
            // at index 2 then takes two presses of Down.
            RealInput::Click(list, wxPoint(30, 8));
            for (int line = 0; line < list->FindString(name); ++line)
                RealInput::Keys(wxS("Down"));
        });
    m_script.Then(
        wxS("choose ") + name,
        [name] {
            auto* chooser = OpenModalDialog<SelectDatabaseDialog>();
            auto* list = chooser != nullptr ? dynamic_cast<wxListBox*>(chooser->FindWindow(XRCID("DatabaseList")))
                                            : nullptr;
            // The keys take effect after the previous step has returned, so OK is clicked once the
            // list really shows the name as selected.
            return list != nullptr && list->GetStringSelection() == name;
        },
        [] { RealInput::Click(OpenModalDialog<SelectDatabaseDialog>()->FindWindow(wxID_OK)); });
}

// Four steps: click the search box, type the text and search, click the person's line, open it
// with Return. Both functions are called when the steps run, so they may depend on what earlier
// steps did or loaded.
void UserSteps::OpenFromSearch(
    std::function<wxString()> text, std::function<DatabaseRecord*()> person)
{
    m_script.Then(
        wxS("the search section"), [this] { return Search() != nullptr && m_script.Settled(Search()); },
        [this] {
            RealInput::FocusWindowOf(&m_frame);
            RealInput::Click(Search()->GetSearchBox());
        });
    m_script.Then(
        wxS("the keyboard in the search box"),
        [this] { return Search() != nullptr && HasFocus(Search()->GetSearchBox()); },
        [text] {
            // Selects what the box holds, so that the typed text replaces it.
            RealInput::Keys(wxS("ctrl+a"));
            RealInput::Type(text());
            RealInput::Keys(wxS("Return"));
        });
    m_script.Then(
        wxS("the person listed"),
        [this, person] {
            // Asked again at each check: the search is done, for this step, when the person has a
            // line in the result list.
            return Search() != nullptr && m_script.Settled(Search()->GetResultList())
                && Search()->GetResultList()->FindObjectRow(person()) >= 0;
        },
        [this, person] { ClickRow(Search()->GetResultList(), person()); });
    OpenSelectedRow(wxS("the person"), [this] { return Search() != nullptr ? Search()->GetResultList() : nullptr; }, person);
}

void UserSteps::ChooseSection(const wxString& title)
{
    m_script.Then(
        wxS("the section ") + title,
        [this, title] { return m_script.Settled(m_frame.GetSectionsTree()) && FindSectionItem(title).IsOk(); },
        [this, title] {
            wxRect rect;
            SectionsTreeCtrl* tree = m_frame.GetSectionsTree();
            // The last argument asks for the rectangle of the text alone, which leaves out the
            // indent and the expander. A text at (40, 60) with a height of 20 is clicked at (45,
            // 70).
            tree->GetBoundingRect(FindSectionItem(title), rect, true);
            RealInput::Click(tree, wxPoint(rect.x + 5, rect.y + rect.height / 2));
        });
}

wxTreeItemId UserSteps::FindSectionItem(const wxString& title) const
{
    SectionsTreeCtrl* tree = m_frame.GetSectionsTree();
    // An empty tree has no root to search from.
    return tree->IsEmpty() ? wxTreeItemId() : FindItem(tree, tree->GetRootItem(), title);
}

// Searches depth first, an item before its children, so the first of several items with the same
// title is found. An invalid item means that none has it.
wxTreeItemId UserSteps::FindItem(wxTreeCtrl* tree, const wxTreeItemId& item, const wxString& title)
{
    if (tree->GetItemText(item) == title)
        return item;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
         child = tree->GetNextChild(item, cookie))
        if (wxTreeItemId found = FindItem(tree, child, title); found.IsOk())
            return found;
    return wxTreeItemId();
}

void UserSteps::TypeInto(const char* control, std::function<wxString()> text)
{
    m_script.Then(
        wxString(wxS("the control ")) + control,
        [this, control] {
            auto* spin = ShownControl<EditorSpinCtrl>(control);
            return m_script.Settled(spin) && spin->IsEnabled();
        },
        [this, control] {
            auto* spin = ShownControl<EditorSpinCtrl>(control);
            // Clicks near the left edge, over the number and away from the arrows.
            RealInput::Click(spin, wxPoint(10, spin->GetClientSize().y / 2));
        });
    m_script.Then(
        wxString(wxS("the keyboard in ")) + control,
        [this, control] {
            wxWindow* focus = wxWindow::FindFocus();
            // The null check matters: with no focus and no such control shown, two null pointers
            // would compare equal.
            return focus != nullptr && focus == ShownControl<EditorSpinCtrl>(control);
        },
        [text] {
            RealInput::Keys(wxS("ctrl+a"));
            RealInput::Type(text());
            // Tab takes the keyboard out of the control, so the edit ends as it does when a user
            // moves on.
            RealInput::Keys(wxS("Tab"));
        });
}

// Works like OpenFromSearch, but in the modal search dialog that the picker's button opens, and it
// ends by waiting until that dialog has closed. The record function is called when the steps run.
void UserSteps::PickRecord(const char* picker, std::function<wxString()> text,
    std::function<DatabaseRecord*()> record)
{
    m_script.Then(
        wxString(wxS("the picker ")) + picker,
        [this, picker] { return m_script.Settled(ShownControl<wxWindow>(picker));
        },
        [this, picker] { RealInput::Click(ShownControl<wxWindow>(picker)->FindWindow(XRCID("SelectRecordButton"))); });
    m_script.Then(
        wxS("the search dialog"),
        [this] {
            SearchDialog* dialog = OpenModalDialog<SearchDialog>();
            return dialog != nullptr && m_script.Settled(dialog->GetSearchPanel()->GetSearchBox());
        },
        [] {
            SearchDialog* dialog = OpenModalDialog<SearchDialog>();
            RealInput::FocusWindowOf(dialog);
            RealInput::Click(dialog->GetSearchPanel()->GetSearchBox());
        });
    m_script.Then(
        wxS("the keyboard in the dialog's search box"),
        [] {
            SearchDialog* dialog = OpenModalDialog<SearchDialog>();
            return dialog != nullptr && HasFocus(dialog->GetSearchPanel()->GetSearchBox());
        },
        [text] {
            // No ctrl+a here: the text is added to whatever the dialog's box holds, which is taken
            // to be nothing.
            RealInput::Type(text());
            RealInput::Keys(wxS("Return"));
        });
    m_script.Then(
        wxS("the record found"),
        [this, record] {
            SearchDialog* dialog = OpenModalDialog<SearchDialog>();
            return dialog != nullptr && m_script.Settled(dialog->GetSearchPanel()->GetResultList())
                && dialog->GetSearchPanel()->GetResultList()->FindObjectRow(record()) >= 0;
        },
        [record] { ClickRow(OpenModalDialog<SearchDialog>()->GetSearchPanel()->GetResultList(), record()); });
    OpenSelectedRow(
        wxS("the record"),
        [] {
            SearchDialog* dialog = OpenModalDialog<SearchDialog>();
            return dialog != nullptr ? dialog->GetSearchPanel()->GetResultList() : nullptr;
        },
        record);
    // A step with nothing to do: it keeps the following steps from acting while the dialog is
    // still there.
    m_script.Then(wxS("the search dialog closed"), [] { return OpenModalDialog<SearchDialog>() == nullptr; }, [] {});
}

void UserSteps::NameAndSave(const wxString& name)
{
    m_script.Then(
        wxS("the chooser to save"),
        [this] {
            auto* chooser = OpenModalDialog<SelectDatabaseDialog>();
            return chooser != nullptr && m_script.Settled(chooser->FindWindow(XRCID("Name")));
        },
        [name] {
            // All the input goes out in one step. The toolkit handles it in the order sent once
            // the step has returned, so the click on OK comes after the typed name.
            auto* chooser = OpenModalDialog<SelectDatabaseDialog>();
            RealInput::FocusWindowOf(chooser);
            RealInput::Click(chooser->FindWindow(XRCID("Name")));
            RealInput::Keys(wxS("ctrl+a"));
            RealInput::Type(name);
            RealInput::Click(chooser->FindWindow(wxID_OK));
        });
    // Waits for two things, that no modal dialog is left and that the Database no longer counts as
    // modified.
    m_script.Then(
        wxS("the database saved"),
        [] { return OpenModalDialog<wxDialog>() == nullptr && !Database::Get()->IsModified(); }, [] {});
}

void UserSteps::ClickRow(DBRecordListCtrl* list, DatabaseRecord* record)
{
    // The callers have waited until the record has a row, so the row is not negative here.
    const long row = list->FindObjectRow(record);
    // Scrolls first, because the row's rectangle depends on the scroll position. A row at (0, 44)
    // with a height of 22 is clicked at (20, 55).
    list->EnsureVisible(row);
    wxRect rect;
    list->GetItemRect(row, rect);
    RealInput::Click(list, wxPoint(rect.x + 20, rect.y + rect.height / 2));
}

// A double click sent to a loaded machine may reach the list as two single
// clicks, and the line is then only selected; so the line is opened the
// other way a user opens it, with Return, once it is selected and the list
// has the keyboard.
void UserSteps::OpenSelectedRow(
    const wxString& what, std::function<DBRecordListCtrl*()> list, std::function<DatabaseRecord*()> record)
{
    m_script.Then(
        what + wxS(" selected"),
        [list, record] {
            DBRecordListCtrl* shown = list();
            // Return goes to whatever has the keyboard, so a selected line is not enough: the list
            // must have the focus too.
            if (shown == nullptr || !HasFocus(shown))
                return false;
            const long row = shown->FindObjectRow(record());
            return row >= 0 && shown->GetItemState(row, wxLIST_STATE_SELECTED) != 0;
        },
        [] { RealInput::Keys(wxS("Return")); });
}

void UserSteps::AnswerSaveQuestion(const wxString& keys)
{
    // The question is found by its title through xdotool, not as a window of the toolkit. The
    // condition also gives it the keyboard, so the keys that follow reach it.
    m_script.Then(
        wxS("the save question"), [] { return RealInput::FocusWindowTitled(wxS("Save Changes?")); },
        [keys] { RealInput::Keys(keys); });
    m_script.Then(
        wxS("the save question answered"), [] { return !RealInput::IsWindowTitled(wxS("Save Changes?")); },
        [] {});
}

void UserSteps::EditNames(const char* button, const wxString& text)
{
    m_script.Then(
        wxString(wxS("the button ")) + button, [this, button] { return m_script.Settled(ShownControl<wxButton>(button)); },
        [this, button] { RealInput::Click(ShownControl<wxButton>(button)); });
    m_script.Then(
        wxS("the language dialog"), [this] { return m_script.Settled(FirstTextOf(OpenModalDialog<LanguageDialog>())); },
        [text] {
            LanguageDialog* dialog = OpenModalDialog<LanguageDialog>();
            RealInput::FocusWindowOf(dialog);
            // Looks at the dialog's direct children and types the same text into each enabled text
            // box; a disabled one would not take the keys.
            for (wxWindow* child : dialog->GetChildren()) {
                if (dynamic_cast<wxTextCtrl*>(child) == nullptr || !child->IsEnabled())
                    continue;
                RealInput::Click(child);
                RealInput::Keys(wxS("ctrl+a"));
                RealInput::Type(text);
            }
            RealInput::Click(dialog->FindWindow(wxID_OK));
        });
    m_script.Then(wxS("the language dialog closed"), [] { return OpenModalDialog<LanguageDialog>() == nullptr; }, [] {});
}

bool UserSteps::HasFocus(const wxWindow* window)
{
    wxWindow* focus = wxWindow::FindFocus();
    // A control made of several windows gives the focus to an inner one, so a focused descendant
    // counts as well.
    return window != nullptr && focus != nullptr && (focus == window || window->IsDescendant(focus));
}

wxWindow* UserSteps::FirstTextOf(wxWindow* window)
{
    // Null is let through, so that EditNames can pass the dialog on before it has opened.
    if (window == nullptr)
        return nullptr;
    for (wxWindow* child : window->GetChildren())
        if (dynamic_cast<wxTextCtrl*>(child) != nullptr)
            return child;
    return nullptr;
}
