/*
 * Walks the handlers returned by CreateEditorXmlHandlers and a fixed list of class names side by
 * side, and fails on a handler that is unknown, repeated or out of place. Names in the list that
 * have no handler are passed over.
 */
#include "app/EditorXmlHandlers.h"

#include <gtest/gtest.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <vector>

// Each control's handler joins at its place in this order.
TEST(EditorXmlHandlersTest, TheEditorsHandlersAreAddedInTheirFixedOrder)
{
    const std::vector<wxString> order = { wxS("DatePanelXmlHandler"), wxS("RecordPickerXmlHandler"),
        wxS("RecordListPanelXmlHandler"), wxS("SpinCtrlPanelXmlHandler"), wxS("RelationshipPanelXmlHandler"),
        wxS("TablePanelXmlHandler"), wxS("DBRecordListCtrlXmlHandler"), wxS("SectionsTreeCtrlXmlHandler"),
        wxS("SectionPanelXmlHandler"), wxS("SearchPanelXmlHandler"), wxS("ColourEditPanelXmlHandler"),
        wxS("KitImageXmlHandler"), wxS("KitEditPanelXmlHandler"), wxS("DBRecordListBoxXmlHandler"),
        wxS("PropertiedListCtrlXmlHandler"), wxS("DoubleSpinCtrlXmlHandler") };
    std::vector<std::unique_ptr<wxXmlResourceHandler>> handlers;
    // The unique pointers delete the handlers even when the assertion below leaves the test early.
    for (wxXmlResourceHandler* handler : CreateEditorXmlHandlers())
        handlers.emplace_back(handler);
    size_t next = 0;
    for (const auto& handler : handlers) {
        const wxString name = handler->GetClassInfo()->GetClassName();
        // If the second handler is RecordListPanelXmlHandler, next goes from 1 to 2 and stops
        // there.
        while (next < order.size() && order[next] != name)
            ++next;
        ASSERT_LT(next, order.size()) << name << " is not an editor handler, or is out of order";
        ++next;
    }
}
