/*
 * Wraps a record in client data and sends it from a window as a RecordPanelShowRecord event,
 * answering false for null arguments.
 */
#include "panels/ShowRecordEvent.h"

#include "editor/controls/DBRecordClientData.h"
#include "editor/app/EditorEvents.h"

bool SendShowRecord(wxWindow* from, DatabaseRecord* record)
{
    if (from == nullptr || record == nullptr)
        return false;
    // This object ends with the function, so a handler must take the record out and not keep the
    // pointer.
    DBRecordClientData data;
    data.SetRecord(record);
    return SendControlEvent(from, RecordPanelShowRecord, 0, &data);
}
