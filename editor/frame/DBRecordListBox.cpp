/*
 * Keeps a list box and an array of record pointers in step, so that a line number is also an index
 * into m_records. Additions and removals therefore change both, and DeleteLine is the shared way
 * to take out a single line. m_current is tracked apart from the visible selection: setting the
 * selection from code sends no wxWidgets event, so each method updates m_current itself, and only
 * a choice by the user goes through OnSelected and is announced.
 */
#include "editor/frame/DBRecordListBox.h"

#include "core/DatabaseRecord.h"
#include "core/PropertyValue.h"
#include "editor/base/DBRecordClientData.h"
#include "editor/base/EditorEvents.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(DBRecordListBox, wxListBox);

namespace {
wxString RecordName(const DatabaseRecord& record)
{
    PropertyValue name;
    record.GetProperty(vex::FourCC("name"), name);
    return name.AsString();
}
}

DBRecordListBox::DBRecordListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
    int n, const wxString choices[], long style, const wxValidator& validator, const wxString& name)
{
    Create(parent, id, pos, size, n, choices, style, validator, name);
}

bool DBRecordListBox::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int n,
    const wxString choices[], long style, const wxValidator& validator, const wxString& name)
{
    return wxListBox::Create(parent, id, pos, size, n, choices, style, validator, name);
}

void DBRecordListBox::AddRecord(DatabaseRecord* record)
{
    if (record == nullptr)
        return;
    const int line = FindRecord(record);
    if (line < 0) {
        m_records.Add(record);
        SetSelection(Append(RecordName(*record)));
    } else if (line < static_cast<int>(GetCount())) {
        SetString(static_cast<unsigned int>(line), RecordName(*record));
        SetSelection(line);
    } else {
        // The record is in the array but has no line to select; it still becomes current below.
        DeselectAll();
    }
    m_current = record;
}

void DBRecordListBox::RemoveRecord(DatabaseRecord* record)
{
    // Done before the lookup, so the pointer is dropped even if the record has no line.
    // CanRemoveBookmark is not asked here, unlike in RemoveCurrent: the record may be about to be
    // freed.
    if (record == m_current)
        m_current = nullptr;
    const int line = FindRecord(record);
    if (line >= 0)
        DeleteLine(line);
}

void DBRecordListBox::RemoveCurrent()
{
    if (m_current == nullptr || !m_current->CanRemoveBookmark())
        return;
    const int line = FindRecord(m_current);
    if (line < 0 || line >= static_cast<int>(GetCount()))
        return;
    DeleteLine(line);
    DeselectAll();
    m_current = nullptr;
}

void DBRecordListBox::Clear(bool all)
{
    if (all) {
        m_records.Clear();
        wxListBox::Clear();
    } else {
        for (int line = static_cast<int>(m_records.GetCount()) - 1; line >= 0; --line) {
            const DatabaseRecord* record = m_records.GetAt(static_cast<size_t>(line));
            if (record == nullptr || record->CanRemoveBookmark())
                DeleteLine(line);
        }
        DeselectAll();
    }
    m_current = nullptr;
}

void DBRecordListBox::Unselect()
{
    DeselectAll();
    m_current = nullptr;
}

void DBRecordListBox::SelectRecord(DatabaseRecord* record)
{
    const int line = FindRecord(record);
    if (line < 0 || line >= static_cast<int>(GetCount()))
        return;
    SetSelection(line);
    m_current = record;
}

void DBRecordListBox::SetRecords(const DBRecordArray& records)
{
    // This empties m_records first, so records must not be the array returned by this box's own
    // GetRecords.
    Clear(true);
    // AddRecord skips nulls and repeats: A, B, A gives the lines A and B, with A selected and
    // current because it was added last.
    for (size_t i = 0; i < records.GetCount(); ++i)
        AddRecord(records.GetAt(i));
}

void DBRecordListBox::RefreshNames()
{
    const size_t lines = std::min<size_t>(m_records.GetCount(), GetCount());
    for (size_t line = 0; line < lines; ++line) {
        const DatabaseRecord* record = m_records.GetAt(line);
        if (record == nullptr)
            continue;
        const wxString name = RecordName(*record);
        if (GetString(static_cast<unsigned int>(line)) != name)
            SetString(static_cast<unsigned int>(line), name);
    }
}

int DBRecordListBox::FindRecord(const DatabaseRecord* record) const
{
    return record != nullptr ? m_records.Index(record) : -1;
}

void DBRecordListBox::DeleteLine(int line)
{
    // The caller must pass a valid index of m_records. The box is checked separately, as it may
    // have fewer lines than the array.
    m_records.RemoveAt(static_cast<size_t>(line));
    if (line < static_cast<int>(GetCount()))
        Delete(static_cast<unsigned int>(line));
}

void DBRecordListBox::DeselectAll()
{
    // Clears only the visible selection; m_current is left for the caller to settle.
    SetSelection(wxNOT_FOUND);
}

void DBRecordListBox::OnSelected(wxCommandEvent& event)
{
    const int line = event.GetSelection();
    DatabaseRecord* record = line >= 0 ? m_records.GetAt(static_cast<size_t>(line)) : nullptr;
    if (record == nullptr)
        return;
    // Set before the event goes out, so a handler that asks GetCurrentRecord gets the new choice.
    // The data object lives on the stack, so its address must not be kept after this returns.
    m_current = record;
    DBRecordClientData data;
    data.SetRecord(record);
    SendControlEvent(this, RecordListSelected, 0, &data);
}

// clang-format off
wxBEGIN_EVENT_TABLE(DBRecordListBox, wxListBox)
    EVT_LISTBOX(wxID_ANY, DBRecordListBox::OnSelected)
wxEND_EVENT_TABLE()
