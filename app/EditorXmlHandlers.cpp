#include "app/EditorXmlHandlers.h"

#include "editor/controls/DatePanelXmlHandler.h"
#include "editor/controls/DoubleSpinCtrlXmlHandler.h"
#include "editor/controls/RecordListPanelXmlHandler.h"
#include "editor/controls/RecordPickerXmlHandler.h"
#include "editor/controls/RelationshipPanelXmlHandler.h"
#include "editor/controls/SpinCtrlPanelXmlHandler.h"
#include "editor/controls/TablePanelXmlHandler.h"
#include "editor/frame/DBRecordListBoxXmlHandler.h"
#include "editor/frame/SectionPanelXmlHandler.h"
#include "editor/frame/SectionsTreeCtrlXmlHandler.h"
#include "editor/kits/ColourEditPanelXmlHandler.h"
#include "editor/kits/KitEditPanelXmlHandler.h"
#include "editor/kits/KitImageXmlHandler.h"
#include "editor/search/DBRecordListCtrlXmlHandler.h"
#include "editor/search/PropertiedListCtrlXmlHandler.h"
#include "editor/search/SearchPanelXmlHandler.h"

#include <wx/xrc/xmlres.h>

// The handlers are added in this order, each at its place as its control
// is built (the others are not written yet):
//   DatePanelXmlHandler, RecordPickerXmlHandler, RecordListPanelXmlHandler,
//   SpinCtrlPanelXmlHandler, RelationshipPanelXmlHandler,
//   TablePanelXmlHandler, DBRecordListCtrlXmlHandler,
//   SectionsTreeCtrlXmlHandler, SectionPanelXmlHandler,
//   SearchPanelXmlHandler, ColourEditPanelXmlHandler, KitImageXmlHandler,
//   KitEditPanelXmlHandler, DBRecordListBoxXmlHandler,
//   PropertiedListCtrlXmlHandler, DoubleSpinCtrlXmlHandler.
// A control's handler joins with a line such as
//     handlers.push_back(new DatePanelXmlHandler);
// EditorXmlHandlersTest holds the same order.
std::vector<wxXmlResourceHandler*> CreateEditorXmlHandlers()
{
    std::vector<wxXmlResourceHandler*> handlers;
    handlers.push_back(new DatePanelXmlHandler);
    handlers.push_back(new RecordPickerXmlHandler);
    handlers.push_back(new RecordListPanelXmlHandler);
    handlers.push_back(new SpinCtrlPanelXmlHandler);
    handlers.push_back(new RelationshipPanelXmlHandler);
    handlers.push_back(new TablePanelXmlHandler);
    handlers.push_back(new DBRecordListCtrlXmlHandler);
    handlers.push_back(new SectionsTreeCtrlXmlHandler);
    handlers.push_back(new SectionPanelXmlHandler);
    handlers.push_back(new SearchPanelXmlHandler);
    handlers.push_back(new ColourEditPanelXmlHandler);
    handlers.push_back(new KitImageXmlHandler);
    handlers.push_back(new KitEditPanelXmlHandler);
    handlers.push_back(new DBRecordListBoxXmlHandler);
    handlers.push_back(new PropertiedListCtrlXmlHandler);
    handlers.push_back(new DoubleSpinCtrlXmlHandler);
    return handlers;
}

void AddEditorXmlHandlers(wxXmlResource& resource)
{
    for (wxXmlResourceHandler* handler : CreateEditorXmlHandlers())
        resource.AddHandler(handler);
}
