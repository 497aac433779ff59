#ifndef VEX_PANELS_SHOWRECORDEVENT_H
#define VEX_PANELS_SHOWRECORDEVENT_H

class DatabaseRecord;
class wxWindow;

// Asks the main window to show record: a ShowRecordRequested command
// event with from's id and a DBRecordClientData of the record, processed
// through from's own handler, so it climbs the parents to the main window.
// Nothing is sent for a null record. Answers whether a handler took it.
bool SendShowRecord(wxWindow* from, DatabaseRecord* record);

#endif
