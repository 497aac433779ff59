#ifndef VEX_TESTS_PANELS_NATIONLISTPANELFIXTURE_H
#define VEX_TESTS_PANELS_NATIONLISTPANELFIXTURE_H

#include "panels/PanelTestSupport.h"

#include "editor/base/DBRecordClientData.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/base/EditorEvents.h"
#include "editor/controls/RecordPicker.h"
#include "editor/search/PropertiedListCtrl.h"
#include "gui/GuiTestHelpers.h"
#include "world/Nation.h"

#include <wx/button.h>
#include <wx/xrc/xmlres.h>

// The suites of a nation's list-and-detail panels: the panel of a section
// from the factory table, its list and its buttons, and the user's
// actions on them.
class NationListPanelFixture : public RecordPanelFixture
{
protected:
    // Makes the panel of the section with its list and buttons.
    void MakeListPanel(uint32_t section, const char* list, const char* add, const char* remove);

    template <class T = wxWindow> T* Find(const char* name) const
    {
        return dynamic_cast<T*>(m_listPanel->FindWindow(wxXmlResource::GetXRCID(name)));
    }

    // Presses "Add" and answers the entry the list then selects.
    template <class Entry> Entry* Add()
    {
        SendCommand(m_add, wxEVT_BUTTON);
        return dynamic_cast<Entry*>(m_list->GetSelectedObject());
    }
    // Picks a record in a picker as the user does (null clears it).
    static bool Pick(RecordPicker* picker, DatabaseRecord* record);
    // Double-clicks the selected row; answers the records the main window
    // was asked to show.
    std::vector<DatabaseRecord*> Activate();

    // A nation outside the Database, which outlives the panel showing it.
    Nation m_nation;
    DatabaseRecordPanel* m_listPanel = nullptr;
    PropertiedListCtrl* m_list = nullptr;
    wxButton* m_add = nullptr;
    wxButton* m_delete = nullptr;
};

#endif
