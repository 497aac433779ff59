#ifndef VEX_EDITOR_DATABASEINFOCLIENTDATA_H
#define VEX_EDITOR_DATABASEINFOCLIENTDATA_H

#include <wx/clntdata.h>

class DatabaseInfo;

// The catalogue entry behind an item of the database chooser's list. The
// catalogue owns the entry; the item only points at it.
class DatabaseInfoClientData : public wxClientData
{
public:
    explicit DatabaseInfoClientData(DatabaseInfo* info)
        : m_info(info)
    {
    }

    DatabaseInfo* GetDatabase() const { return m_info; }
    void SetDatabase(DatabaseInfo* info) { m_info = info; }

private:
    DatabaseInfo* m_info;
};

#endif
