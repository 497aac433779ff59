#ifndef VEX_TESTS_PANELS_PANELTESTSUPPORT_H
#define VEX_TESTS_PANELS_PANELTESTSUPPORT_H

#include "core/DBRecordArray.h"
#include "core/DatabaseRecord.h"
#include "core/PropertiedArray.h"
#include "gui/LoadedControlFixture.h"
#include "panels/binding/BoundControls.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include <cstddef>
#include <set>
#include <vector>

class BaseDatabaseTable;
class DatabaseRecord;
class DatabaseRecordPanel;
class MainFrame;

// The record panels' suites: a built database loaded as the editor's one,
// and a shown frame to hold the panel under test.
class RecordPanelFixture : public LoadedControlFixture<20, 31>
{
protected:
    // The frame gets the size of a main window's section area.
    void SetUp() override;
    // Empties the record panel cache, which a main window fills, and
    // takes back a record search runner the test set.
    void TearDown() override;
    // Puts the panel in the frame's panel, laid out and shown.
    template <class Panel> Panel* Place(Panel* panel)
    {
        m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
        m_panel->Layout();
        return panel;
    }
    // A new panel from the record panel cache's factory table.
    DatabaseRecordPanel* MakePanel(int recordType, uint32_t section);
    // A main window of its own, 1280 by 800, over the frame (hidden), with
    // an empty panel cache and the database unmodified. The test destroys
    // it.
    MainFrame* OpenMainWindow();
    // Shows the record in the section of the main window, gives its panel
    // the focus and tabs through more than three windows, then pictures
    // it when asked. Answers the panel; null, failing the test, when the
    // section has none.
    static DatabaseRecordPanel* TabAndPicture(
        MainFrame& frame, DatabaseRecord* record, uint32_t section, const wxString& picture);
};

// Every record of the table, in order.
std::vector<DatabaseRecord*> RecordsOf(const BaseDatabaseTable* table);

// The items of an array in order, each as a T (null for one of another
// class).
template <class T = Propertied> std::vector<T*> ItemsOf(const PropertiedArray& array)
{
    std::vector<T*> items;
    for (size_t i = 0; i < array.GetCount(); ++i)
        items.push_back(dynamic_cast<T*>(array.Item(static_cast<int>(i))));
    return items;
}
template <class T = DatabaseRecord> std::vector<T*> ItemsOf(const DBRecordArray& array)
{
    std::vector<T*> items;
    for (size_t i = 0; i < array.GetCount(); ++i)
        items.push_back(dynamic_cast<T*>(array.GetAt(i)));
    return items;
}

// The first of the records that scores highest; null for none.
template <class T, class Score> T* HighestScoring(const std::vector<T*>& records, Score score)
{
    T* highest = nullptr;
    size_t best = 0;
    for (T* record : records)
        if (const size_t scored = score(*record); highest == nullptr || scored > best) {
            highest = record;
            best = scored;
        }
    return highest;
}

// Sets a record search runner that runs each search without a text, keeps
// what it found in offered (in place of what an earlier search found) and
// cancels.
void NoteOfferedRecords(std::set<DatabaseRecord*>& offered);

// The controls a window and every window below it bind (a weather panel
// and its season pages), each with the window that binds it.
struct FoundControl
{
    wxWindow* owner;
    BoundControl bound;
    wxWindow* control;
};
std::vector<FoundControl> FindBoundControls(wxWindow* window);

// Whether the user changes the record through the control (its class
// reports changes).
bool IsEditingControl(const wxWindow* control);
// Makes the change a user would make on an editing control: a value other
// than the one shown, reported through the control's own event. Answers
// false when the control offers no other value.
bool ChangeAsUser(wxWindow* control);
// What the control shows, as text (a picked record as its unique ID).
wxString ShownValue(const wxWindow* control);

#endif
