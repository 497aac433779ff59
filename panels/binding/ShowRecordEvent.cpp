/*
 * Packs the record into client data on the stack, valid only while the call runs, and refuses a
 * null window too.
 */
#include "panels/binding/ShowRecordEvent.h"

#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"

bool SendShowRecord(wxWindow* from, DatabaseRecord* record)
{
    if (from == nullptr || record == nullptr)
        return false;
    DBRecordClientData data;
    data.SetRecord(record);
    return SendControlEvent(from, ShowRecordRequested, 0, &data);
}
