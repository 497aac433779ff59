#ifndef VEX_EDITOR_DATECLIENTDATA_H
#define VEX_EDITOR_DATECLIENTDATA_H

#include "core/ShortDate.h"

#include <wx/clntdata.h>

// The client object of a DatePanelChanged event: the date the panel
// reported (the null date when its box was unticked).
class DateClientData : public wxClientData
{
public:
    DateClientData() = default;

    const ShortDate& GetDate() const { return m_date; }
    void SetDate(const ShortDate& date) { m_date = date; }

private:
    ShortDate m_date;
};

#endif
