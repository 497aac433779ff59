#ifndef VEX_EDITOR_DBRECORDCLIENTDATA_H
#define VEX_EDITOR_DBRECORDCLIENTDATA_H

#include <wx/clntdata.h>

class DatabaseRecord;

// A record behind a list or choice item or an event; not owned.
class DBRecordClientData : public wxClientData
{
public:
    DBRecordClientData() = default;
    ~DBRecordClientData() override = default;

    void SetRecord(DatabaseRecord* record) { m_record = record; }
    DatabaseRecord* GetRecord() const { return m_record; }

private:
    DatabaseRecord* m_record = nullptr;
};

#endif
