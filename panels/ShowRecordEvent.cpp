#include "panels/ShowRecordEvent.h"

#include "editor/DBRecordClientData.h"
#include "editor/EditorEvents.h"

bool SendShowRecord(wxWindow* from, DatabaseRecord* record)
{
    if (from == nullptr || record == nullptr)
        return false;
    DBRecordClientData data;
    data.SetRecord(record);
    return SendControlEvent(from, RecordPanelShowRecord, 0, &data);
}
