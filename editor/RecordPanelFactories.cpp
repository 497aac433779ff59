#include "editor/EditorPanel.h"
#include "editor/RecordPanelFactory.h"
#include "editor/SearchRecordPanel.h"

#include "core/FourCC.h"

// Record type and section to panel class. A type whose panels serve one
// section each lists its sections; a pair without a line has no panel.
// Lines of the same record type stay together.
const std::vector<RecordPanelFactory>& GetRecordPanelFactories()
{
    static const std::vector<RecordPanelFactory> factories = {
        { 1, vex::kNullCode, &MakeRecordPanel<SearchRecordPanel> },
        { 2, vex::kNullCode, &MakeRecordPanel<EditorPanel> },
    };
    return factories;
}
