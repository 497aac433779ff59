#ifndef VEX_TESTS_EDITOR_LISTTESTSUPPORT_H
#define VEX_TESTS_EDITOR_LISTTESTSUPPORT_H

#include "core/DatabaseRecord.h"
#include "core/FourCC.h"
#include "core/Propertied.h"
#include "core/PropertyValue.h"

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

#include <map>
#include <vector>

class BufferedDataInputStream;
class BufferedDataOutputStream;

// A list element that answers the properties a test gives it and notes the
// property context it was asked in.
class ListElement : public Propertied
{
public:
    explicit ListElement(const wxString& name) { Set("name", PropertyValue::FromString(name)); }

    bool Read(BufferedDataInputStream&) override { return false; }
    bool Write(BufferedDataOutputStream&) override { return false; }
    bool GetProperty(uint32_t id, PropertyValue& value) const override
    {
        m_seenContext = GetPropertyContext();
        auto it = m_values.find(id);
        if (it == m_values.end())
            return false;
        value = it->second;
        return true;
    }

    ListElement& Set(const char (&code)[5], const PropertyValue& value)
    {
        m_values[vex::FourCC(code)] = value;
        return *this;
    }

    mutable Propertied* m_seenContext = nullptr;

private:
    std::map<uint32_t, PropertyValue> m_values;
};

// One event a list sent: its type, id, integer and the object or record
// its client data carried.
struct SentEvent
{
    wxEventType type;
    int id;
    int value;
    wxObject* source;
    Propertied* object;
    DatabaseRecord* record;
};

// A shown frame that notes every list event reaching it from its children.
class ListFrame : public wxFrame
{
public:
    ListFrame();

    // Sends a list notification from the list as the control would.
    static bool SendListEvent(
        wxListCtrl* list, wxEventType type, long item = -1, int column = -1, int key = 0);
    // The texts of a row, column by column.
    static std::vector<wxString> RowTexts(wxListCtrl* list, long row);

    std::vector<SentEvent> m_events;

private:
    void Note(wxCommandEvent& event);
};

// The headers of the list that the toolkit cannot draw whole in their
// columns: the width its header renderer answers for the text (with the
// sort arrow where the column shows it) is more than the column's.
std::vector<wxString> CutHeaders(wxListCtrl* list);

#endif
