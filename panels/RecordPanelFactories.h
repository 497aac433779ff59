#ifndef VEX_PANELS_RECORDPANELFACTORIES_H
#define VEX_PANELS_RECORDPANELFACTORIES_H

#include "editor/frame/RecordPanelFactory.h"

#include <vector>

// The record panels of the editor, in the order they are looked up. A new
// panel class joins with a line in panels/RecordPanelFactories.cpp. The
// application hands the table to the panel cache at start-up.
const std::vector<RecordPanelFactory>& GetRecordPanelFactories();

#endif
