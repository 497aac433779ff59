/*
 * Builds a scrolling grid of controls row by row and turns its two buttons into events for the
 * owner. ResetRows replaces the sizer and the controls; AddRow then opens a row with a check box,
 * the cell methods fill it from left to right, and Relayout fits the scroll area. The sizer places
 * items purely in the order they are added, so a row needs exactly one cell per column. Check
 * boxes get ids from their row number, by which OnDelete finds them again.
 */
#include "editor/controls/TablePanel.h"

#include "editor/base/EditorEvents.h"
#include "editor/controls/CompositePanel.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/GridLines.h"
#include "editor/controls/RecordPicker.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(TablePanel, wxPanel);

wxBEGIN_EVENT_TABLE(TablePanel, wxPanel)
    EVT_BUTTON(XRCID("Add"), TablePanel::OnAdd)
    EVT_BUTTON(XRCID("Delete"), TablePanel::OnDelete)
wxEND_EVENT_TABLE()

namespace {
wxWindowID RowCheckBoxId(int row)
{
    return wxXmlResource::GetXRCID(wxString::Format(wxS("Selected%i"), row));
}
}

TablePanel::TablePanel(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool TablePanel::Create(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    if (!LoadCompositePanel(*this, parent, wxS("TablePanel"), id, pos, size, style, name))
        return false;
    m_scrolledWindow = FindResourceChild<wxScrolledWindow>(*this, "ScrolledWindow");
    if (m_scrolledWindow == nullptr)
        return false;
    GridLines::PaintOn(m_scrolledWindow);
    return true;
}

wxFlexGridSizer* TablePanel::GetGrid() const
{
    if (m_scrolledWindow == nullptr)
        return nullptr;
    return dynamic_cast<wxFlexGridSizer*>(m_scrolledWindow->GetSizer());
}

void TablePanel::ResetRows()
{
    if (m_scrolledWindow == nullptr)
        return;
    // A sizer does not own the windows it places, so the controls are destroyed separately; their
    // client objects go with them.
    m_scrolledWindow->SetSizer(nullptr, true);
    m_scrolledWindow->DestroyChildren();
    // The check box takes grid column 0, and each data column takes a line and a cell. With 3 data
    // columns that makes 7, with cells at 2, 4 and 6; growable column 2 maps to 6, while 3 would
    // map to 8 and is skipped.
    const int columns = 2 * m_columnCount + 1;
    auto* grid = new wxFlexGridSizer(columns, 0, 0);
    for (uint8_t column : m_growableColumns)
        if (2 * column + 2 < columns)
            grid->AddGrowableCol(2 * column + 2, 0);
    AddHeaderRow(grid);
    m_rowCount = 0;
    m_scrolledWindow->SetSizer(grid);
}

void TablePanel::AddHeaderRow(wxFlexGridSizer* grid)
{
    // A header count that differs from the column count would shift the items after it sideways,
    // so the header row is left out.
    if (m_headers.size() != m_columnCount)
        return;
    grid->Add(new wxStaticText(m_scrolledWindow, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                  wxS("staticText")),
        0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    for (const wxString& header : m_headers) {
        GridLines::Add(grid, wxVERTICAL);
        grid->Add(new wxStaticText(m_scrolledWindow, wxID_ANY, header, wxDefaultPosition, wxDefaultSize, 0,
                      wxS("staticText")),
            0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    }
}

void TablePanel::AddRow(wxClientData* clientObject)
{
    // Holds the client object until the check box takes it, so it is deleted when there is no
    // grid.
    std::unique_ptr<wxClientData> owned(clientObject);
    wxFlexGridSizer* grid = GetGrid();
    if (grid == nullptr)
        return;
    // One line piece per grid column fills a grid row of its own, so the check box lands in column
    // 0 if the previous row was complete.
    for (int i = 0; i < 2 * m_columnCount + 1; ++i)
        GridLines::Add(grid, wxHORIZONTAL);
    auto* check = new wxCheckBox(m_scrolledWindow, RowCheckBoxId(m_rowCount), wxString(), wxDefaultPosition,
        wxDefaultSize, 0, wxDefaultValidator, wxS("check"));
    check->SetClientObject(owned.release());
    grid->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    ++m_rowCount;
}

void TablePanel::AddSeparator()
{
    wxFlexGridSizer* grid = GetGrid();
    if (grid == nullptr)
        return;
    GridLines::Add(grid, wxVERTICAL);
}

void TablePanel::PlaceCell(wxWindow* cell, wxClientData* clientObject, wxWindowID id, int width, bool expand)
{
    cell->SetId(id);
    cell->SetClientObject(clientObject);
    PutInGrid(cell, width, expand);
}

void TablePanel::PutInGrid(wxWindow* cell, int width, bool expand)
{
    cell->SetSizeHints(width, -1, width, -1);
    const int flags = expand ? wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL : wxALIGN_CENTER_VERTICAL | wxALL;
    GetGrid()->Add(cell, 0, flags, 2);
}

void TablePanel::AddCell(wxWindow* cell, int width, bool expand)
{
    if (cell == nullptr || GetGrid() == nullptr)
        return;
    AddSeparator();
    PutInGrid(cell, width, expand);
}

RecordPicker* TablePanel::AddRecordCell(BaseDatabaseTable* table, DatabaseRecord* record,
    wxClientData* clientObject, wxWindowID id, int width, bool expand, const Filter* fixedFilter)
{
    std::unique_ptr<wxClientData> owned(clientObject);
    if (GetGrid() == nullptr)
        return nullptr;
    AddSeparator();
    auto* picker = new RecordPicker(
        m_scrolledWindow, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxS("panel"));
    picker->SetTable(table);
    picker->SetRecord(record);
    PlaceCell(picker, owned.release(), id, width, expand);
    if (fixedFilter != nullptr)
        picker->SetFilter(*fixedFilter);
    return picker;
}

EditorSpinCtrl* TablePanel::AddSpinCell(
    int minimum, int maximum, int value, wxClientData* clientObject, wxWindowID id, int width, bool expand)
{
    std::unique_ptr<wxClientData> owned(clientObject);
    if (GetGrid() == nullptr)
        return nullptr;
    AddSeparator();
    auto* spin = new EditorSpinCtrl(m_scrolledWindow, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
        wxSP_ARROW_KEYS, 0, 100, 0, wxString());
    // The range comes first, since a value outside the initial 0 to 100 could be clamped before
    // the wider range is set.
    spin->SetRange(minimum, maximum);
    spin->SetValue(value);
    // A spin control narrower than the numbers of its range and its arrows
    // cannot be drawn.
    PlaceCell(spin, owned.release(), id, width < 0 ? width : std::max(width, spin->GetBestSize().x), expand);
    return spin;
}

wxComboBox* TablePanel::AddComboCell(wxClientData* clientObject, wxWindowID id, int width, bool expand)
{
    std::unique_ptr<wxClientData> owned(clientObject);
    if (GetGrid() == nullptr)
        return nullptr;
    AddSeparator();
    // The list sorts its choices, so a choice's position need not be the order it was appended in.
    auto* combo = new wxComboBox(m_scrolledWindow, id, wxString(), wxDefaultPosition, wxDefaultSize, 0,
        nullptr, wxCB_SORT | wxCB_READONLY, wxDefaultValidator, wxS("comboBox"));
    PlaceCell(combo, owned.release(), id, width, expand);
    return combo;
}

void TablePanel::Relayout()
{
    if (m_scrolledWindow == nullptr)
        return;
    m_scrolledWindow->Layout();
    // The view scrolls in steps of 5 pixels; FitInside takes the scrollable size from what the
    // sizer needs, so it must run after the rows are in.
    m_scrolledWindow->SetScrollRate(5, 5);
    m_scrolledWindow->FitInside();
}

void TablePanel::OnAdd(wxCommandEvent&)
{
    SendControlEvent(this, TableRowAdd);
}

void TablePanel::OnDelete(wxCommandEvent&)
{
    if (m_scrolledWindow == nullptr)
        return;
    // Calling ResetRows from a TableRowDelete handler would destroy boxes and client objects still
    // to be read, so the rebuild belongs to TableRowsDeleted, which is sent even when no box was
    // ticked.
    for (int row = 0; row < m_rowCount; ++row) {
        auto* check = dynamic_cast<wxCheckBox*>(FindWindow(RowCheckBoxId(row)));
        if (check != nullptr && check->IsChecked())
            SendControlEvent(this, TableRowDelete, 0, check->GetClientObject());
    }
    SendControlEvent(this, TableRowsDeleted);
}
