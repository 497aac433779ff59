#include "editor/EditorXmlHandlers.h"

#include "editor/DBRecordListCtrlXmlHandler.h"
#include "editor/PropertiedListCtrlXmlHandler.h"

#include <wx/xrc/xmlres.h>

// The handlers are added in this order, each at its place as its control
// is built (the others are not written yet):
//   DatePanelXmlHandler, DBRecordPanelXmlHandler, RecordListPanelXmlHandler,
//   SpinCtrlPanelXmlHandler, RelationshipPanelXmlHandler,
//   TablePanelXmlHandler, DBRecordListCtrlXmlHandler,
//   SectionsTreeCtrlXmlHandler, SectionPanelXmlHandler,
//   SearchPanelXmlHandler, ColourEditPanelXmlHandler, KitImageXmlHandler,
//   KitEditPanelXmlHandler, DBRecordListBoxXmlHandler,
//   PropertiedListCtrlXmlHandler, DoubleSpinCtrlXmlHandler.
// The test EditorXmlHandlersTest holds the same order.
void AddEditorXmlHandlers(wxXmlResource& resource)
{
    resource.AddHandler(new DBRecordListCtrlXmlHandler);
    resource.AddHandler(new PropertiedListCtrlXmlHandler);
}
